/*
 * Checks whether the amounts a report releases to air, water and soil fall within the ranges
 * catalogued for its activity. Five queries gather named amounts into one list per medium,
 * converting units on the way. Each list is then merged by name and every entry compared with up
 * to three families of minimum and maximum, which yields texts of offending names by family and
 * medium. Those texts decide compliance and fill the placeholders of the catalogue message when
 * the result is registered. Merging has to come before comparing, because the ranges apply to a
 * substance's total.
 */
#include "sections/sec5/datos/Criterio184.h"

#include <QSet>

#include "core/FormatoTexto.h"
#include "core/Busquedas.h"
#include "core/Criterios.h"
#include "core/RenglonesRepetidos.h"
#include "platform/db/Recordset.h"

namespace zqv::sec5 {

namespace {

using core::Texto_Campo;


// Tables of air emissions and of substances: grams, kilograms, tonnes; other keys as stored.
double Factor_Kilos(const QString& unidad) {
  // An amount of 500 with key "31" becomes 0.5, and 2 with key "3" becomes 2000.
  if (unidad == QLatin1String("31")) return 0.001;
  if (unidad == QLatin1String("3")) return 1000;
  return 1;
}

// Annual discharge totals: milligrams; other keys as stored.
double Factor_Descarga(const QString& unidad) { return unidad == QLatin1String("1") ? 0.000001 : 1; }

void Agrega(std::vector<EntradaCriterio184>& lista, const QString& nombre, double kilos) {
  // Nameless amounts are dropped on entry, which leaves the empty name free to mark merged entries
  // in Elimina_Repetidos.
  if (!nombre.isEmpty()) lista.push_back({nombre, kilos});
}

void Agrega_Hallazgo(QString& lista, const QString& nombre) {
  if (nombre.isEmpty()) return;
  lista = lista.isEmpty() ? nombre : lista + QStringLiteral(", ") + nombre;
}

QString Nombre_Busqueda(const QString& nombre) {
  static const std::pair<const char*, const char*> kEquivalentes[] = {
      {"Arsénico total", "Arsénico (compuestos)"}, {"Cadmio total", "Cadmio (Compuestos)"},
      {"Mercurio total", "Mercurio (Compuestos)"}, {"Niquel total", "Niquel (Compuestos)"},
      {"Plomo total", "Plomo (Compuestos)"},
  };
  // The comparison is exact, including case and accents; a name outside the table is searched for
  // unchanged.
  for (const auto& [total, compuestos] : kEquivalentes)
    if (nombre == QString::fromUtf8(total)) return QString::fromUtf8(compuestos);
  return nombre;
}

// Callers add one entry for each list row counted here, so a count of zero keeps the substance out
// of the evaluation.
int Cuenta_Lista_Zolp(db::Database& base, const QString& nombre) {
  if (nombre.isEmpty()) return 0;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT COUNT(*) FROM CATLSTZOLP WHERE ctlst_nom <> '' AND ctlst_nom = ?"), {nombre},
      db::dbOpenSnapshot);
  const int n = rs.Eof() ? 0 : rs.Fields(0).Value().toInt();
  rs.Close();
  return n;
}

void Destino(std::array<std::vector<EntradaCriterio184>, 3>& e, const QString& modalidad,
             const QString& nombre, double kilos) {
  if (modalidad == QLatin1String("suelo")) Agrega(e[kSuelo], nombre, kilos);
  if (modalidad == QLatin1String("agua")) Agrega(e[kAgua], nombre, kilos);
}

}  // namespace

bool ResultadoCriterio184::cumple() const {
  // Any one non-empty text among the families and media means failure; a report that produced no
  // entries therefore complies.
  for (const auto& familia : hallazgos)
    for (const QString& lista : familia)
      if (!lista.isEmpty()) return false;
  return true;
}

void Elimina_Repetidos(std::vector<EntradaCriterio184>& entradas) {
  for (size_t i = 0; i < entradas.size(); ++i) {
    // Names are compared trimmed and in lower case, but the first entry keeps its own spelling and
    // position. "Plomo" 2, "plomo " 3 and "PLOMO" 1 end as one "Plomo" with 6.
    const QString clave = entradas[i].nombre.trimmed().toLower();
    if (clave.isEmpty()) continue;
    for (size_t j = i + 1; j < entradas.size(); ++j) {
      if (entradas[j].nombre.trimmed().toLower() != clave) continue;
      entradas[i].kilos += entradas[j].kilos;
      // The emptied name makes the outer loop pass over this entry later, so its amount is not
      // counted again.
      entradas[j].nombre.clear();
      entradas[j].kilos = 0;
    }
  }
  // Erasing waits until both loops are done, because removing entries earlier would shift the
  // positions they use.
  std::erase_if(entradas, [](const EntradaCriterio184& e) { return e.nombre.isEmpty(); });
}

ResultadoCriterio184 Evalua_Criterio_184(db::Database& base, const QString& clave, const QString& actividad) {
  ResultadoCriterio184 r;
  // An alias into the result: the merging further down changes these lists in place, so the caller
  // receives the merged totals along with the findings.
  auto& e = r.entradas;

  // Carbon dioxide, one entry per emission point.
  {
    db::Recordset rs = base.OpenRecordset(
        QStringLiteral(
            "SELECT eatm_cant, eatm_unid FROM EMIATM WHERE eatm_clve_sis = ? AND eatm_tcon_cas = 'BO' "
            "ORDER BY rowid"),
        {clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const double cant = core::Val_Guardado(rs.Fields(0).Value());
      const QString unidad = Texto_Campo(rs.Fields(1).Value());
      // Without a unit key the amount cannot be converted, so the row is left out, as are zero and
      // negative amounts.
      if (cant > 0 && !unidad.isEmpty())
        Agrega(e[kAire], QStringLiteral("Bióxido de Carbono"), cant * Factor_Kilos(unidad));
    }
    rs.Close();
  }
  // Other air pollutants on the register list (names compare without regard to case through the
  // catalogue column's collation).
  {
    db::Recordset rs = base.OpenRecordset(
        QStringLiteral(
            "SELECT eatm_nombre, eatm_cant, eatm_unid FROM OEMIATM WHERE eatm_clve_sis = ? ORDER BY rowid"),
        {clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString nombre = Texto_Campo(rs.Fields(0).Value());
      const double cant = core::Val_Guardado(rs.Fields(1).Value());
      const QString unidad = Texto_Campo(rs.Fields(2).Value());
      if (cant <= 0 || unidad.isEmpty()) continue;
      for (int k = Cuenta_Lista_Zolp(base, nombre); k > 0; --k)
        Agrega(e[kAire], nombre, cant * Factor_Kilos(unidad));
    }
    rs.Close();
  }
  // Catalogue parameters of the discharges to soil or water, with the report's annual total. The
  // total covers the whole report, so a parameter enters a medium once however many of its
  // discharges carry it; counted per discharge, the merge below would multiply the total.
  QSet<QString> vistos;
  auto primera_vez = [&vistos](const QString& modalidad, const QString& parametro) {
    // The medium is part of the key, so the same parameter can enter once for soil and once for
    // water. Lower case makes different spellings of a name count as one.
    const QString llave = core::Clave_Celdas({modalidad, parametro.toLower()});
    if (vistos.contains(llave)) return false;
    vistos.insert(llave);
    return true;
  };
  {
    db::Recordset rs = base.OpenRecordset(
        QStringLiteral(
            "SELECT c.ctda_mod, p.ctca_param, t.toea_emis, t.toea_unid, t.rowid, m.emag_para FROM DESAGRE d "
            "JOIN EMIDESAGUA m ON m.emag_des = d.dagr_des AND m.emag_clve_sis = d.dagr_clve_sis "
            "JOIN CATDEST c ON c.ctda_clve = d.dagr_dest JOIN CATCONAG p ON p.ctca_id = m.emag_para "
            "LEFT JOIN TOTEMISAGUA t ON t.toea_clve_sis = d.dagr_clve_sis AND t.toea_para = m.emag_para "
            "WHERE d.dagr_clve_sis = ? AND LOWER(c.ctda_mod) IN ('suelo', 'agua') AND "
            "p.ctca_cas_zolp IS NOT NULL AND (COALESCE(m.emag_conc, 0) <> 0 OR COALESCE(m.emag_emis, 0) <> "
            "0) "
            "ORDER BY d.rowid, m.rowid"),
        {clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      // Field 4 is the row id of the outer-joined total. Null means that the report has no annual
      // total for this parameter, so there is nothing to compare.
      if (rs.Fields(4).Value().isNull()) continue;
      const QString nombre = Texto_Campo(rs.Fields(1).Value());
      const double cant = core::Val_Guardado(rs.Fields(2).Value());
      const QString unidad = Texto_Campo(rs.Fields(3).Value());
      // Tested before primera_vez, because that call records the key: an unusable row must not use
      // up the place of a usable one.
      if (cant <= 0 || nombre.isEmpty() || unidad.isEmpty()) continue;
      const QString modalidad = Texto_Campo(rs.Fields(0).Value());
      // The "#" keeps catalogue parameter 12 apart from a freely named parameter "12", since both
      // passes share the same set.
      if (!primera_vez(modalidad, QStringLiteral("#") + Texto_Campo(rs.Fields(5).Value()))) continue;
      // A total of 2500000 with unit key "1" enters as 2.5.
      Destino(e, modalidad, nombre, cant * Factor_Descarga(unidad));
    }
    rs.Close();
  }
  // Other discharge parameters on the register list.
  {
    db::Recordset rs = base.OpenRecordset(
        QStringLiteral(
            "SELECT c.ctda_mod, o.opag_nopa, t.tooe_emis, t.tooe_unid, t.rowid FROM DESAGRE d "
            "JOIN OPEMIAGUA o ON o.opag_des = d.dagr_des AND o.opag_clve_sis = d.dagr_clve_sis "
            "JOIN CATDEST c ON c.ctda_clve = d.dagr_dest "
            "LEFT JOIN TOTOTEMISA t ON t.tooe_clve_sis = d.dagr_clve_sis AND t.tooe_nopa = o.opag_nopa "
            "WHERE d.dagr_clve_sis = ? AND LOWER(c.ctda_mod) IN ('suelo', 'agua') AND "
            "(COALESCE(o.opag_conc, 0) <> 0 OR COALESCE(o.opag_emis, 0) <> 0) ORDER BY d.rowid, o.rowid"),
        {clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      // Same test as in the previous pass: a null row id means that no annual total was joined.
      if (rs.Fields(4).Value().isNull()) continue;
      const QString nombre = Texto_Campo(rs.Fields(1).Value());
      const double kilos = core::Val_Guardado(rs.Fields(2).Value()) * Factor_Descarga(Texto_Campo(rs.Fields(3).Value()));
      const QString modalidad = Texto_Campo(rs.Fields(0).Value());
      // Only the first discharge with this name in this medium goes on, and its total then stands
      // for the whole report.
      if (!primera_vez(modalidad, nombre)) continue;
      for (int k = Cuenta_Lista_Zolp(base, nombre); k > 0; --k) Destino(e, modalidad, nombre, kilos);
    }
    rs.Close();
  }
  // The emissions table: air, water and soil rows of register substances.
  {
    db::Recordset rs = base.OpenRecordset(
        QStringLiteral("SELECT t.emtr_tipo, s.ctsu_nsdc, t.emtr_cant, t.emtr_unid FROM EMITRANS t "
                       "JOIN CATSUS s ON s.ctsu_cas = t.emtr_cas WHERE t.emtr_clve_sis = ? AND "
                       "t.emtr_tipo IN ('A', 'B', 'C') ORDER BY t.rowid"),
        {clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString tipo = Texto_Campo(rs.Fields(0).Value());
      // The query admits only A, B and C, so the last branch is C.
      const int medio = tipo == QLatin1String("A") ? kAire : tipo == QLatin1String("B") ? kAgua : kSuelo;
      // Amounts are not tested here, so a stored zero also enters the list and is held against the
      // minimum.
      Agrega(e[size_t(medio)], Texto_Campo(rs.Fields(1).Value()),
             core::Val_Guardado(rs.Fields(2).Value()) * Factor_Kilos(Texto_Campo(rs.Fields(3).Value())));
    }
    rs.Close();
  }

  // The order must follow the values of kAire, kAgua and kSuelo, because one index selects both
  // the entries and the catalogue table.
  static const char* const kCatalogos[3] = {"CAT_INTERN_TRI_NPRI_AIRE", "CAT_INTERN_TRI_NPRI_AGUA",
                                            "CAT_INTERN_TRI_NPRI_SUELO"};
  for (int medio = 0; medio < 3; ++medio) {
    auto& lista = e[size_t(medio)];
    if (lista.empty()) continue;
    Elimina_Repetidos(lista);
    for (const EntradaCriterio184& entrada : lista) {
      // The translated name serves both the search and the finding, so the message shows the
      // catalogue's wording and not the one stored in the entry.
      const QString nombre = Nombre_Busqueda(entrada.nombre);
      db::Recordset rs =
          base.OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(kCatalogos[medio]) +
                                 QStringLiteral(" WHERE sus_ZOLP = ? ORDER BY rowid"),
                             {nombre}, db::dbOpenSnapshot);
      for (; !rs.Eof(); rs.MoveNext()) {
        // Columns are read by position after SELECT *, so the column order of these tables
        // matters: 1 holds the activities, and the limits follow in pairs at 2 and 3, 4 and 5, 6
        // and 7.
        const QVariant asociados = rs.Fields(1).Value();
        // An establishment without an activity has no range of its own: "" would match every row.
        if (actividad.isEmpty() || asociados.isNull() ||
            !asociados.toString().contains(actividad, Qt::CaseSensitive))
          continue;
        for (int familia = 0; familia < 3; ++familia) {
          const double minimo = core::Val_Guardado(rs.Fields(2 + 2 * familia).Value());
          const double maximo = core::Val_Guardado(rs.Fields(3 + 2 * familia).Value());
          // A pair without a positive limit defines no range for this family and is skipped.
          if (!(minimo > 0) && !(maximo > 0)) continue;
          // Both limits belong to the range: with 10 and 500, amounts of 8 and 620 are findings,
          // while 10 and 500 themselves pass.
          if (entrada.kilos < minimo || entrada.kilos > maximo)
            Agrega_Hallazgo(r.hallazgos[size_t(familia)][size_t(medio)], nombre);
        }
      }
      rs.Close();
    }
  }
  return r;
}

QString Mensaje_Criterio_184(const ResultadoCriterio184& r, const QString& mensajeCatalogo) {
  // Placeholders per family, in the order soil, air, water.
  static const char* const kMarcas[3][3] = {{"Suelo: Z.", "Aire: Y.", "Agua: X."},
                                            {"Suelo: C.", "Aire: B.", "Agua: A."},
                                            {"Suelo: K.", "Aire: J.", "Agua: I."}};
  static const char* const kEtiquetas[3] = {"Suelo: ", "Aire: ", "Agua: "};
  // Translates the column order of the two tables above into the medium index of the findings; all
  // three must be reordered together.
  static constexpr int kMedios[3] = {kSuelo, kAire, kAgua};
  QString mensaje = mensajeCatalogo;
  for (int familia = 0; familia < 3; ++familia) {
    const auto& listas = r.hallazgos[size_t(familia)];
    // A family without findings is passed over, so its placeholders stay in the message as the
    // catalogue has them.
    if (listas[0].isEmpty() && listas[1].isEmpty() && listas[2].isEmpty()) continue;
    for (int k = 0; k < 3; ++k) {
      const QString& lista = listas[size_t(kMedios[k])];
      // The marker includes label and full stop, so both are written again: "Aire: Y." becomes
      // "Aire: Plomo (Compuestos)." A medium without findings in a failing family becomes a single
      // blank.
      mensaje.replace(
          QString::fromLatin1(kMarcas[familia][k]),
          lista.isEmpty() ? QStringLiteral(" ") : QString::fromLatin1(kEtiquetas[k]) + lista + u'.');
    }
  }
  return mensaje;
}

QString Registra_Criterio_184(const ResultadoCriterio184& r) {
  const core::CriterioAnotado a =
      core::Anota_Criterio(184, r.cumple(), [&r](const QString& m) { return Mensaje_Criterio_184(r, m); });
  // The message is handed back only for a failure whose flag ends in "A"; otherwise the caller
  // gets an empty text, even though the criterion was passed to Anota_Criterio.
  return a.fallo && a.bandera.endsWith(u'A') ? a.mensaje : QString();
}

}  // namespace zqv::sec5
