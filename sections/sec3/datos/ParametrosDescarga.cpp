/*
 * Loads, computes, checks and saves the water parameters of one discharge together with the totals
 * of the whole report. Carga_Parametros merges the catalogue with the stored rows into one list,
 * catalogue rows first and the others after them, an order Guarda_Parametros depends on.
 * Concentrations and loads belong to a discharge (EMIDESAGUA, OPEMIAGUA), totals to the report
 * (TOTEMISAGUA, TOTOTEMISA). Es_Concentracion decides which rows take part in load = concentration
 * times volume and in the transfer sums. For a row outside the catalogue `clave` is the name as
 * stored and `nombre` the name to store.
 */
#include "sections/sec3/datos/ParametrosDescarga.h"

#include <cmath>
#include <map>
#include <vector>

#include <QHash>

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/ValoresCampo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace zqv::sec3 {

using core::Val_Guardado;

namespace {

// Only a value that is really a double is formatted as a number; text that looks like one, such as
// "007", is returned as stored.
QString Texto_Valor(const QVariant& v) {
  if (v.isNull()) return {};
  bool ok = false;
  const double d = v.toDouble(&ok);
  return (ok && v.typeId() == QMetaType::Double) ? core::Texto_Numero(d) : v.toString().trimmed();
}

// A missing row and a Null both come back as an empty string, so callers cannot tell them apart.
QString Lee(db::Database& base, const QString& sql, const QVariantList& valores) {
  auto rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  const QString r = rs.Eof() ? QString() : Texto_Valor(rs.Fields(0).Value());
  rs.Close();
  return r;
}

// A volume box holds a number; an empty box stores Null.
QVariant Numero_O_Nulo(const QString& texto) { return core::Valor_Numero(texto, QStringLiteral("Volumen")); }

// Updates, and inserts when no row had the key. The parameter order is fixed by the two
// concatenations: `actualiza` must name values and then key, `inserta` key columns and then
// values.
void Escribe(db::Database& base, const QString& actualiza, const QString& inserta, const QVariantList& valores,
             const QVariantList& llave) {
  if (base.Execute(actualiza, valores + llave, db::dbFailOnError) == 0)
    base.Execute(inserta, llave + valores, db::dbFailOnError);
}

}  // namespace

ParametrosDescarga Carga_Parametros(db::Database& base, const QString& clave, int numero,
                                    std::vector<RenglonParametro> catalogo) {
  ParametrosDescarga d;
  d.volumenTotal = Lee(base, QStringLiteral("SELECT ctcd_volu_tota FROM CTTRACED WHERE ctcd_clve_sis = ?"), {clave});
  d.volumen = Lee(base, QStringLiteral("SELECT dagr_volu FROM DESAGRE WHERE dagr_clve_sis = ? AND dagr_des = ?"),
                  {clave, numero});
  // An empty volume is kept as 0 here, while `volumen` still shows it as empty.
  d.volumenCargado = d.volumen.isEmpty() ? 0 : Val_Guardado(d.volumen);
  // The flag is set before any other row joins the list; it later decides which tables a row is
  // saved to.
  for (auto& r : catalogo) r.catalogo = true;
  d.renglones = std::move(catalogo);
  // Each parameter found by its key once, and each unit read from the catalogue read once: a
  // search of every row for each stored one made a discharge with many parameters take seconds.
  QHash<QString, std::vector<size_t>> delCatalogo;
  // Positions are kept rather than pointers, because the rows appended later may move the vector's
  // storage. Catalogue rows that share a key all receive the stored value.
  for (size_t i = 0; i < d.renglones.size(); ++i) delCatalogo[d.renglones[i].clave].push_back(i);
  const core::CatalogoUnidades unidades(base);
  const auto abreviatura = [&](const QVariant& v) {
    return v.isNull() ? QString() : unidades.Abreviatura(core::Texto_Campo(v));
  };

  {
    auto rs = base.OpenRecordset(QStringLiteral("SELECT emag_para, emag_conc, emag_emis FROM EMIDESAGUA WHERE "
                                                "emag_clve_sis = ? AND emag_des = ? ORDER BY emag_para"),
                                 {clave, numero}, db::dbOpenSnapshot);
    // Noted before the loop, which leaves the recordset at its end.
    const bool hay = !rs.Eof();
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString para = rs.Fields(0).Value().toString();
      // A stored parameter that the catalogue does not have gives an empty list here and is passed
      // over.
      for (size_t i : delCatalogo.value(para)) {
        d.renglones[i].concentracion = core::Texto_O_Vacio(rs.Fields(1).Value());
        d.renglones[i].carga = core::Texto_O_Vacio(rs.Fields(2).Value());
      }
    }
    rs.Close();
    // One stored row marks the whole catalogue as saved, since Guarda_Parametros writes every
    // catalogue row. The list holds no other rows yet.
    if (hay)
      for (auto& r : d.renglones) r.guardado = true;
  }
  {
    auto rs = base.OpenRecordset(
        QStringLiteral("SELECT toea_para, toea_emis, toea_unid FROM TOTEMISAGUA WHERE toea_clve_sis = ? "
                       "ORDER BY toea_para"),
        {clave}, db::dbOpenSnapshot);
    // These totals are read by report alone, so each discharge shows the same ones.
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString para = rs.Fields(0).Value().toString();
      for (size_t i : delCatalogo.value(para)) {
        d.renglones[i].total = Texto_Valor(rs.Fields(1).Value());
        d.renglones[i].unidad = abreviatura(rs.Fields(2).Value());
      }
    }
    rs.Close();
  }
  // The other parameters, after the catalogue's: each key names the last of them that has it.
  QHash<QString, size_t> otros;
  {
    auto rs = base.OpenRecordset(
        QStringLiteral("SELECT opag_nopa, opag_conc, opag_emis FROM OPEMIAGUA WHERE opag_clve_sis = ? AND "
                       "opag_des = ? ORDER BY opag_nopa"),
        {clave, numero}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      RenglonParametro r;
      r.clave = r.nombre = core::Texto_O_Vacio(rs.Fields(0).Value());
      r.concentracion = core::Texto_O_Vacio(rs.Fields(1).Value());
      r.carga = core::Texto_O_Vacio(rs.Fields(2).Value());
      // These rows exist for this discharge; their totals are filled in by the next block.
      r.guardado = true;
      otros.insert(r.clave, d.renglones.size());
      d.renglones.push_back(r);
    }
    rs.Close();
  }
  {
    auto rs = base.OpenRecordset(
        QStringLiteral("SELECT tooe_nopa, tooe_emis, tooe_unid FROM TOTOTEMISA WHERE tooe_clve_sis = ? "
                       "ORDER BY tooe_nopa"),
        {clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString nombre = core::Texto_O_Vacio(rs.Fields(0).Value());
      auto hallado = otros.constFind(nombre);
      size_t i;
      if (hallado != otros.constEnd()) {
        i = *hallado;
      } else {
        // A total whose parameter has no row in this discharge, for instance one entered for
        // another discharge, still gets a row, with concentration and load empty. The index is
        // taken before the append, so it is the new row's.
        i = d.renglones.size();
        d.renglones.push_back(RenglonParametro{});
        d.renglones[i].guardado = true;
        otros.insert(nombre, i);
      }
      // The reference is taken only after the possible append, which could have left an earlier
      // one dangling.
      RenglonParametro& r = d.renglones[i];
      r.clave = r.nombre = nombre;
      r.total = Texto_Valor(rs.Fields(1).Value());
      r.unidad = abreviatura(rs.Fields(2).Value());
    }
    rs.Close();
  }
  return d;
}

bool Es_Concentracion(const QString& nombre) {
  // Measured in degrees, pH units, counts per volume, presence or toxic units: none of them
  // times litres gives milligrams.
  static const char* const kOtrasUnidades[] = {"temperatura", "ph",      "potencial de hidrógeno",
                                               "potencial hidrógeno", "materia flotante", "coliformes",
                                               "huevos de helminto",  "toxicidad",        "color"};
  // What follows "--" is dropped before comparing, so "Color -- verdadero" is judged as "color".
  QString n = nombre;
  if (const qsizetype sufijo = n.indexOf(QStringLiteral("--")); sufijo >= 0) n.truncate(sufijo);
  n = n.trimmed().toLower();
  // "pH campo" matches through the space and "Coliformes fecales" by its beginning, while "Phenol"
  // matches nothing and counts as a concentration.
  for (const char* otra : kOtrasUnidades) {
    const QString o = QString::fromUtf8(otra);
    // "pH" only as a word of its own: other names may begin with those two letters.
    if (n == o || n.startsWith(o + u' ') || (o.size() > 2 && n.startsWith(o))) return false;
  }
  return true;
}

// Fills gaps only: a load already present is kept, unlike in Calcula_Cargas, which overwrites it.
void Completa_Cargas(std::vector<RenglonParametro>& renglones, double volumen) {
  for (auto& r : renglones) {
    const QString concentracion = r.concentracion.trimmed();
    if (concentracion.isEmpty() || !r.carga.isEmpty() || !Es_Concentracion(r.nombre)) continue;
    // A code (not applicable, not detected) is a report of its own: the load says the same, it
    // is never turned into a computed 0.
    const core::NumeroLeido n = core::Lee_Numero(concentracion);
    // With a volume of 1000, a concentration of 2.5 gives a load of 2500, and the code "nd" gives
    // "ND".
    r.carga = n.Es_Valido() ? core::Texto_Numero(n.valor * volumen) : concentracion.toUpper();
  }
}

// Recomputes for a new volume. Rows that are not concentrations lose their load; a concentration
// that is empty or a code leaves its load as it was.
void Calcula_Cargas(std::vector<RenglonParametro>& renglones, double volumen) {
  for (auto& r : renglones)
    if (!Es_Concentracion(r.nombre))
      r.carga.clear();
    else if (const core::NumeroLeido n = core::Lee_Numero(r.concentracion); n.Es_Valido())
      r.carga = core::Texto_Numero(n.valor * volumen);
}

// Sums the stored loads of the transfer discharges, one result per row of `renglones` and in the
// same order. No value at all means the report has no transfers, which differs from sums of 0.
std::optional<std::vector<double>> Totales_Transferencias(db::Database& base, const QString& clave,
                                                          const std::vector<RenglonParametro>& renglones) {
  if (Lee(base, QStringLiteral("SELECT COUNT(*) FROM DESAGRE WHERE dagr_clve_sis = ? AND dagr_tipo = 'T'"), {clave})
          .toInt() == 0)
    return std::nullopt;
  // One pass per table; the rows then pick their sums by key.
  auto suma = [&](const QString& sql) {
    // Both queries take the report key twice, for the table itself and for the subquery of
    // transfers.
    std::map<QString, double> s;
    auto rs = base.OpenRecordset(sql, {clave, clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString carga = core::Texto_O_Vacio(rs.Fields(1).Value()).trimmed();
      // Loads are stored as text and may be codes; one that is not numeric adds 0 but still
      // creates its key.
      s[core::Texto_O_Vacio(rs.Fields(0).Value())] += core::Es_Numerico(carga) ? Val_Guardado(carga) : 0.0;
    }
    rs.Close();
    return s;
  };
  // The cast brings keys such as "07" and "7" to one sum; the lookup below puts the row's key
  // through the same conversion.
  const auto catalogo = suma(
      QStringLiteral("SELECT CAST(emag_para AS INTEGER), emag_emis FROM EMIDESAGUA WHERE emag_clve_sis = ? AND "
                     "emag_des IN (SELECT dagr_des FROM DESAGRE WHERE dagr_clve_sis = ? AND dagr_tipo = 'T')"));
  const auto otros = suma(
      QStringLiteral("SELECT opag_nopa, opag_emis FROM OPEMIAGUA WHERE opag_clve_sis = ? AND "
                     "opag_des IN (SELECT dagr_des FROM DESAGRE WHERE dagr_clve_sis = ? AND dagr_tipo = 'T')"));
  std::vector<double> totales;
  totales.reserve(renglones.size());
  for (const auto& r : renglones) {
    if (!Es_Concentracion(r.nombre)) {
      // The placeholder keeps the results aligned with the rows.
      totales.push_back(0.0);
      continue;
    }
    const auto& s = r.catalogo ? catalogo : otros;
    const QString llave = r.catalogo ? QString::number(r.clave.trimmed().toLongLong()) : r.clave.trimmed();
    const auto it = s.find(llave);
    // A parameter that no transfer reports totals 0.
    totales.push_back(it == s.end() ? 0.0 : it->second);
  }
  return totales;
}

// Compares the total volume typed with the sum over the transfer discharges. Gives no answer while
// another transfer has a Null or zero volume, as the sum would be incomplete.
std::optional<RevisionVolumen> Revisa_Volumen_Total(db::Database& base, const QString& clave, int numero,
                                                    const QString& textoVolumen, const QString& textoTotal) {
  const QString tipo =
      Lee(base, QStringLiteral("SELECT dagr_tipo FROM DESAGRE WHERE dagr_clve_sis = ? AND dagr_des = ?"),
          {clave, numero});
  double suma = 0;
  // The discharge being edited is left out because its volume is taken from the screen below. The
  // IS NULL test is needed since Null <> ? is not true and would drop unnumbered transfers.
  auto rs = base.OpenRecordset(QStringLiteral("SELECT dagr_volu FROM DESAGRE WHERE dagr_clve_sis = ? AND "
                                              "dagr_tipo = 'T' AND (dagr_des IS NULL OR dagr_des <> ?)"),
                               {clave, numero}, db::dbOpenSnapshot);
  bool completos = true;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QVariant v = rs.Fields(0).Value();
    if (v.isNull() || v.toDouble() == 0)
      completos = false;
    else
      suma += v.toDouble();
  }
  rs.Close();
  // Only a transfer adds its own volume; for other types the typed volume plays no part.
  if (tipo.trimmed() == QLatin1String("T")) suma += core::Numero_O_Cero(textoVolumen, QStringLiteral("Volumen"));
  if (!completos) return std::nullopt;
  RevisionVolumen r;
  // Litres to cubic metres: 50000 becomes 50.
  r.sumaM3 = suma * 0.001;
  const double total = core::Numero_O_Cero(textoTotal, QStringLiteral("Volumen total"));
  // The tolerance is a tenth of the typed total. Against a sum of 50, a total of 55 passes (5 is
  // within 5.5) and 45 raises the question (5 exceeds 4.5). A total of 0 tolerates no difference.
  r.pregunta = textoTotal.trimmed().isEmpty() || std::fabs(total - r.sumaM3) > 0.1 * total;
  return r;
}

// Saves the discharge's rows and then the report's totals in one transaction. The result tells
// whether at least one catalogue parameter has both total and unit; totals of the other parameters
// do not count towards it.
bool Guarda_Parametros(db::Database& base, const QString& clave, int anio, int numero, const QString& textoTotal,
                       bool totalCambiado, const QString& textoVolumen,
                       const std::vector<RenglonParametro>& renglones) {
  db::Transaccion t(base);
  if (totalCambiado)
    base.Execute(QStringLiteral("UPDATE CTTRACED SET ctcd_volu_tota = ? WHERE ctcd_clve_sis = ? AND ctcd_anio = ?"),
                 {Numero_O_Nulo(textoTotal), clave, QString::number(anio)}, db::dbFailOnError);
  // Without a discharge number only the report-wide data is saved.
  if (numero > 0) {
    base.Execute(QStringLiteral("UPDATE DESAGRE SET dagr_volu = ? WHERE dagr_clve_sis = ? AND dagr_des = ?"),
                 {Numero_O_Nulo(textoVolumen), clave, numero}, db::dbFailOnError);
    for (const auto& r : renglones) {
      // Catalogue rows are written even when empty, so a saved discharge has a row for each of
      // them.
      if (r.catalogo) {
        Escribe(base,
                QStringLiteral("UPDATE EMIDESAGUA SET emag_conc = ?, emag_emis = ? WHERE emag_clve_sis = ? AND "
                               "emag_des = ? AND emag_para = ?"),
                QStringLiteral("INSERT INTO EMIDESAGUA (emag_clve_sis, emag_des, emag_para, emag_conc, emag_emis) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {core::Texto_Numero_O_Marca(r.concentracion), core::Texto_Numero_O_Marca(r.carga)},
                {clave, numero, r.clave.toLongLong()});
        continue;
      }
      // A total alone is enough to keep the parameter's row in this discharge.
      const bool conValores =
          !r.concentracion.trimmed().isEmpty() || !r.carga.trimmed().isEmpty() || !r.total.trimmed().isEmpty();
      if (!conValores) {
        // Removes the parameter from this discharge only; its row of totals is handled further
        // down.
        base.Execute(
            QStringLiteral("DELETE FROM OPEMIAGUA WHERE opag_clve_sis = ? AND opag_des = ? AND opag_nopa = ?"),
            {clave, numero, r.clave}, db::dbFailOnError);
        continue;
      }
      // Found by the old name and stored under the new one, which is how a rename reaches the
      // table: with `clave` "Boro" and `nombre` "Boro total", the "Boro" row is renamed.
      const int n = base.Execute(
          QStringLiteral("UPDATE OPEMIAGUA SET opag_nopa = ?, opag_conc = ?, opag_emis = ? WHERE opag_clve_sis = ? "
                         "AND opag_des = ? AND opag_nopa = ?"),
          {r.nombre, core::Texto_Numero_O_Marca(r.concentracion), core::Texto_Numero_O_Marca(r.carga), clave, numero,
           r.clave},
          db::dbFailOnError);
      if (n == 0)
        base.Execute(QStringLiteral("INSERT INTO OPEMIAGUA (opag_clve_sis, opag_des, opag_nopa, opag_conc, opag_emis) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {clave, numero, r.nombre, core::Texto_Numero_O_Marca(r.concentracion),
                      core::Texto_Numero_O_Marca(r.carga)},
                     db::dbFailOnError);
    }
  }

  bool conTotales = false;
  for (const auto& r : renglones) {
    if (!r.catalogo) continue;
    // Total and unit count only as a pair; if either is missing both are set to Null, and no row
    // is created for them.
    const bool lleno = !r.total.isEmpty() && !r.unidad.isEmpty();
    const QVariantList llave{clave, r.clave.toLongLong()};
    if (lleno) {
      Escribe(
          base,
          QStringLiteral("UPDATE TOTEMISAGUA SET toea_emis = ?, toea_unid = ? WHERE toea_clve_sis = ? AND "
                         "toea_para = ?"),
          QStringLiteral("INSERT INTO TOTEMISAGUA (toea_clve_sis, toea_para, toea_emis, toea_unid) "
                         "VALUES (?, ?, ?, ?)"),
          {core::Valor_Numero(r.total, QStringLiteral("Total de %1").arg(r.nombre)),
           core::Clave_Unidad(base, r.unidad.trimmed())},
          llave);
      conTotales = true;
    } else {
      base.Execute(QStringLiteral("UPDATE TOTEMISAGUA SET toea_emis = NULL, toea_unid = NULL WHERE "
                                  "toea_clve_sis = ? AND toea_para = ?"),
                   llave, db::dbFailOnError);
    }
  }
  // Walks back from the end and stops at the first catalogue row, so the other parameters must all
  // stand after the catalogue. One placed before a catalogue row would not have its total saved.
  for (auto it = renglones.rbegin(); it != renglones.rend() && !it->catalogo; ++it) {
    const auto& r = *it;
    QVariant emis, unid;
    if (!r.total.trimmed().isEmpty() || !r.unidad.trimmed().isEmpty()) {
      emis = core::Valor_Numero(r.total, QStringLiteral("Total de %1").arg(r.nombre));
      // A unit without a total is stored with 0; when both are blank the two columns stay Null.
      if (emis.isNull()) emis = 0.0;
      unid = r.unidad.trimmed().isEmpty() ? QString() : core::Clave_Unidad(base, r.unidad.trimmed());
    }
    // Runs even with nothing to store, so the name stays in TOTOTEMISA and Carga_Parametros lists
    // the parameter again, also where its discharge row was deleted above.
    const int n = base.Execute(QStringLiteral("UPDATE TOTOTEMISA SET tooe_nopa = ?, tooe_emis = ?, tooe_unid = ? "
                                              "WHERE tooe_clve_sis = ? AND tooe_nopa = ?"),
                               {r.nombre, emis, unid, clave, r.clave}, db::dbFailOnError);
    if (n == 0)
      base.Execute(QStringLiteral("INSERT INTO TOTOTEMISA (tooe_clve_sis, tooe_nopa, tooe_emis, tooe_unid) "
                                  "VALUES (?, ?, ?, ?)"),
                   {clave, r.nombre, emis, unid}, db::dbFailOnError);
  }
  t.Commit();
  return conTotales;
}

// Searches the whole report, not one discharge. The query returns a single 1 or no row, which Lee
// turns into "1" or an empty string.
bool Existe_Otro_Parametro(db::Database& base, const QString& clave, const QString& nombre) {
  return !Lee(base,
              QStringLiteral("SELECT 1 WHERE EXISTS (SELECT 1 FROM OPEMIAGUA WHERE opag_clve_sis = ? AND opag_nopa = ?) "
                             "OR EXISTS (SELECT 1 FROM TOTOTEMISA WHERE tooe_clve_sis = ? AND tooe_nopa = ?)"),
              {clave, nombre, clave, nombre})
              .isEmpty();
}

// Takes the parameter out of every discharge of the report and out of the totals; leaving either
// table would make it reappear on loading.
void Elimina_Otro_Parametro(db::Database& base, const QString& clave, const QString& nombre) {
  db::Transaccion t(base);
  base.Execute(QStringLiteral("DELETE FROM OPEMIAGUA WHERE opag_clve_sis = ? AND opag_nopa = ?"), {clave, nombre},
               db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM TOTOTEMISA WHERE tooe_clve_sis = ? AND tooe_nopa = ?"), {clave, nombre},
               db::dbFailOnError);
  t.Commit();
}

// Clears one discharge's concentrations and loads. The report's totals, the discharge itself and
// its volume are not touched.
void Elimina_Parametros(db::Database& base, const QString& clave, int numero) {
  db::Transaccion t(base);
  base.Execute(QStringLiteral("DELETE FROM EMIDESAGUA WHERE emag_clve_sis = ? AND emag_des = ?"), {clave, numero},
               db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM OPEMIAGUA WHERE opag_clve_sis = ? AND opag_des = ?"), {clave, numero},
               db::dbFailOnError);
  t.Commit();
}

}  // namespace zqv::sec3
