/*
 * Checks one report's emission and transfer rows against catalogues and against the amounts
 * declared elsewhere in the report. The evaluators walk their main table in rowid order, so names
 * reach the messages in stored order, and return plain counters or lists. The message functions
 * then swap fixed phrases of the catalogue text for those lists; a phrase that is absent leaves
 * the text as it was. Nothing is kept between calls except in the database. Criteria 186 and 188
 * read the same waste catalogue through a cache that lives for one call.
 */
#include "sections/sec5/datos/CriteriosTabla52.h"

#include <QSet>
#include <array>

#include "core/ActualizacionesEsquema.h"
#include "core/Busquedas.h"
#include "core/FormatoTexto.h"
#include "platform/db/Recordset.h"

namespace zqv::sec5 {

namespace {

using core::Texto_Campo;

// The metal a catalogue name belongs to (element or compounds), or -1.
int Metal(const QString& nombre) {
  // The file's text is UTF-8 with accents, so the names go through fromUtf8 before the comparison.
  // The match is exact, case included: "Mercurio" and "Mercurio (compuestos)" both give 2, while
  // "mercurio" gives -1.
  static const char* const kMetales[3] = {"Arsénico", "Cadmio", "Mercurio"};
  for (int i = 0; i < 3; ++i) {
    const QString elemento = QString::fromUtf8(kMetales[i]);
    if (nombre == elemento || nombre == elemento + QStringLiteral(" (compuestos)")) return i;
  }
  return -1;
}

}  // namespace

void Agrega_A_Lista(QString& lista, const QString& item) {
  if (item.isEmpty()) return;
  lista = lista.isEmpty() ? item : lista + QStringLiteral(", ") + item;
}

// ----------------------------------------------------------------------------- 166

Resultado166 Evalua_Criterio_166(db::Database& base, const QString& clave, const QString& actividad) {
  // Goes through the substances the catalogue ties to this activity and looks for each in the
  // report, first in the emissions table and then in the tables particular to its medium. What is
  // found in neither is listed under its medium.
  Resultado166 r;
  // One mark per metal and medium: once either name of a metal is found in a medium, the other
  // name in that medium is neither looked up nor listed.
  std::array<std::array<bool, 3>, 3> marcas{};
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT nombre, noCAS, tipoEmi FROM CATIMPACAMB WHERE clve_CA = ? ORDER BY rowid"),
      {actividad}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString nombre = Texto_Campo(rs.Fields(0).Value());
    const QString cas = Texto_Campo(rs.Fields(1).Value());
    const QString medio = Texto_Campo(rs.Fields(2).Value());
    const QString destino =
        core::Busca_Valor(base, QStringLiteral("SELECT ctet_clve, ctet_desc FROM CATEMITRA"),
                          QStringLiteral("ctet_desc"), medio, QStringLiteral("ctet_clve"));
    // A medium without a key in CATEMITRA cannot be searched for, so its substance is passed over
    // and not listed as missing.
    if (destino.isEmpty()) continue;
    const int indiceMedio = medio == QLatin1String("Aire")    ? 0
                            : medio == QLatin1String("Agua")  ? 1
                            : medio == QLatin1String("Suelo") ? 2
                                                              : -1;
    const int metal = Metal(nombre);
    if (metal >= 0 && indiceMedio >= 0 && marcas[size_t(metal)][size_t(indiceMedio)]) continue;
    bool reportada = core::Hay_Filas(
        base,
        QStringLiteral("SELECT 1 FROM EMITRANS WHERE emtr_clve_sis = ? AND emtr_tipo = ? AND emtr_cas = ?"),
        {clave, destino, cas});
    // Second chance outside the emissions table. Air tries the pollutant key that CATCCRI gives
    // for the name, then the bare name among the other pollutants; water and soil go through the
    // discharge parameter with the same CAS.
    if (!reportada) {
      if (indiceMedio == 0) {
        const QString contaminante =
            core::Busca_Valor(base, QStringLiteral("SELECT ctcc_clve, ctcc_desc FROM CATCCRI"),
                              QStringLiteral("ctcc_desc"), nombre, QStringLiteral("ctcc_clve"));
        // The empty test comes first so that a name unknown to CATCCRI doesn't query EMIATM with
        // an empty key; the search by name in OEMIATM still runs.
        reportada =
            (!contaminante.isEmpty() &&
             core::Hay_Filas(
                 base, QStringLiteral("SELECT 1 FROM EMIATM WHERE eatm_clve_sis = ? AND eatm_tcon_cas = ?"),
                 {clave, contaminante})) ||
            core::Hay_Filas(
                base, QStringLiteral("SELECT 1 FROM OEMIATM WHERE eatm_clve_sis = ? AND eatm_nombre = ?"),
                {clave, nombre});
        if (!reportada) r.aire << nombre;
      } else if (indiceMedio > 0) {
        db::Recordset par = base.OpenRecordset(
            QStringLiteral("SELECT ctpd_id FROM CATPARDESAG WHERE ctpd_cas = ? ORDER BY rowid LIMIT 1"),
            {cas}, db::dbOpenSnapshot);
        // A substance that is no discharge parameter cannot be checked this way: it is left out of
        // the missing list, and its metal gets no mark.
        if (par.Eof()) {
          par.Close();
          continue;
        }
        const QVariant id = par.Fields(0).Value();
        par.Close();
        db::Recordset em = base.OpenRecordset(
            QStringLiteral(
                "SELECT emag_conc, emag_emis FROM EMIDESAGUA WHERE emag_clve_sis = ? AND emag_para = ? "
                "ORDER BY rowid LIMIT 1"),
            {clave, id}, db::dbOpenSnapshot);
        // Only the parameter's first row counts, and it must hold both a concentration and an
        // emission. A stored zero is a value and counts as reported; a null in either column does
        // not.
        reportada = !em.Eof() && !em.Fields(0).Value().isNull() && !em.Fields(1).Value().isNull();
        em.Close();
        if (!reportada) (indiceMedio == 1 ? r.agua : r.suelo) << nombre;
      }
    }
    if (reportada && metal >= 0 && indiceMedio >= 0) marcas[size_t(metal)][size_t(indiceMedio)] = true;
  }
  rs.Close();
  return r;
}

QString Mensaje_Criterio_166(const Resultado166& r, const QString& catalogo) {
  QString m = catalogo;
  // The long phrase contains the short one, which is why the two cases replace different text.
  // With two names found for air, "emisión al aire: A, B, C, D" becomes "emisión al aire: Plomo,
  // Níquel"; with none, the whole phrase shrinks to one blank. The short and long texts must match
  // the catalogue message to the letter, spacing included.
  auto reemplaza = [&m](const QStringList& lista, const char* corto, const char* largo,
                        const char* etiqueta) {
    if (!lista.isEmpty())
      m.replace(QString::fromUtf8(corto), QString::fromUtf8(etiqueta) + lista.join(QStringLiteral(", ")));
    else
      m.replace(QString::fromUtf8(largo), QStringLiteral(" "));
  };
  reemplaza(r.aire, "aire: A, B, C, D", "emisión al aire: A, B, C, D", "aire: ");
  reemplaza(r.agua, "agua: A, B, C, D", "emisión al agua: A, B, C, D", "agua: ");
  reemplaza(r.suelo, "suelo: A,B,C", "y emisión al suelo: A,B,C", "suelo: ");
  return m;
}

// ----------------------------------------------------------------------------- 176, 178, 179

Resultado176 Evalua_Criterios_Transferencias(db::Database& base, const QString& clave) {
  // The three counters are independent, so a single transfer row can add to all of them.
  Resultado176 r;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT emtr_tnom, emtr_tnum, emtr_pais, emtr_enfe, emtr_domi, emtr_moma, emtr_mest, "
          "emtr_otro_om FROM EMITRANS WHERE emtr_clve_sis = ? AND emtr_tipo IN ('F', 'G', 'K', 'H', 'J') "
          "ORDER BY rowid"),
      {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    auto texto = [&rs](int i) { return Texto_Campo(rs.Fields(i).Value()); };
    bool corto = false;
    // The first five selected columns must have at least 5 characters each. The row counts once
    // however many are short: one short field or four both add 1.
    for (int i = 0; i < 5; ++i) corto = corto || texto(i).size() < 5;
    if (corto) ++r.sinProveedor;
    if (texto(5).size() < 3) ++r.sinModalidad;
    const QString metodo = texto(6);
    // The reference text is required only when the method code contains "FE", in capitals; fewer
    // than 3 characters counts as no reference.
    if (metodo.contains(QStringLiteral("FE")) && texto(7).size() < 3) ++r.sinReferencia;
  }
  rs.Close();
  return r;
}

// ----------------------------------------------------------------------------- 180

QStringList Evalua_Criterio_180(db::Database& base, const QString& clave) {
  struct Fila {
    QString material, cas, unidad;
    double cantidad;
  };
  // `tipos` is pasted into the SQL and not bound, so it must be a ready list of quoted keys, as
  // the two constant calls pass. Rows without material, unit or a positive amount are dropped
  // here; otherwise two blank rows would match each other as a repetition.
  auto lee = [&base, &clave](const QString& tipos) {
    std::vector<Fila> filas;
    db::Recordset rs = base.OpenRecordset(
        QStringLiteral(
            "SELECT emtr_noma, emtr_cas, emtr_cant, emtr_unid FROM EMITRANS WHERE emtr_clve_sis = ? AND "
            "emtr_tipo IN (") +
            tipos + QStringLiteral(") ORDER BY rowid"),
        {clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      Fila f{Texto_Campo(rs.Fields(0).Value()), Texto_Campo(rs.Fields(1).Value()),
             Texto_Campo(rs.Fields(3).Value()), core::Val_Guardado(rs.Fields(2).Value())};
      if (!f.material.isEmpty() && f.cantidad > 0 && !f.unidad.isEmpty()) filas.push_back(f);
    }
    rs.Close();
    return filas;
  };
  const std::vector<Fila> suelo = lee(QStringLiteral("'C'"));
  QStringList repetidos;
  // Without soil rows nothing can be repeated, so the transfers are not read at all.
  if (suelo.empty()) return repetidos;
  const std::vector<Fila> transferencias = lee(QStringLiteral("'D', 'E', 'F', 'G', 'K', 'H', 'I', 'J'"));
  for (const Fila& s : suelo)
    for (const Fila& t : transferencias) {
      // Material, amount and unit must all be equal, with no conversion between units: 1 in unit
      // "3" does not match 1000 in unit "2".
      if (t.material != s.material || t.cantidad != s.cantidad || t.unidad != s.unidad) continue;
      const QString nombre =
          core::Busca_Valor(base, QStringLiteral("SELECT ctsu_cas, ctsu_nsdc FROM CATSUS"),
                            QStringLiteral("ctsu_cas"), t.cas, QStringLiteral("ctsu_nsdc"));
      // One entry per matching pair, so one soil row equal to two transfers gives two entries. The
      // substance name is looked up from the transfer's CAS, not the soil row's.
      repetidos << nombre + QStringLiteral(" (") + t.material + u')';
    }
  return repetidos;
}

QString Mensaje_Criterio_180(const QStringList& repetidos, const QString& catalogo) {
  // Replaces each capital "X" of the catalogue text, so that letter has to stay reserved for the
  // placeholder.
  QString m = catalogo;
  return m.replace(QStringLiteral("X"), repetidos.join(QStringLiteral(", ")));
}

// ----------------------------------------------------------------------------- 182

int Evalua_Criterio_182(db::Database& base, const QString& clave) {
  int problemas = 0;
  // Each row's material is looked up by its name: without the index, a large table checks in time
  // that grows with the square of its rows.
  core::Crea_Indices_Materiales(base);
  // One read for all the look-ups, instead of one each.
  db::Transaccion lectura(base);
  QString unidadReferencia;  // carries over from row to row, as the last one set
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT emtr_noma, emtr_cant, emtr_unid FROM EMITRANS WHERE emtr_clve_sis = ? ORDER BY rowid"),
      {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString material = Texto_Campo(rs.Fields(0).Value());
    if (material.isEmpty()) continue;
    const double cantidad = core::Val_Guardado(rs.Fields(1).Value());
    const QString unidad = Texto_Campo(rs.Fields(2).Value());
    // Finds the declared materials with this row's name in the given categories. "SP" is consulted
    // only when "UD" and "UI" give nothing, so the two groups are never mixed.
    auto materiales = [&](const QString& filtro) {
      std::vector<std::pair<QVariant, QString>> lista;
      db::Recordset m = base.OpenRecordset(
          QStringLiteral(
              "SELECT insu_clve, insu_tima FROM INSUZOLP WHERE insu_clve_sis = ? AND insu_noin = ? AND "
              "insu_tima IN (") +
              filtro + QStringLiteral(") ORDER BY rowid"),
          {clave, material}, db::dbOpenSnapshot);
      // A null material number becomes 0, because it is bound into equality tests below and SQL
      // equality never matches a null.
      for (; !m.Eof(); m.MoveNext())
        lista.emplace_back(m.Fields(0).Value().isNull() ? QVariant(0) : m.Fields(0).Value(),
                           Texto_Campo(m.Fields(1).Value()));
      m.Close();
      return lista;
    };
    auto lista = materiales(QStringLiteral("'UD', 'UI'"));
    if (lista.empty()) lista = materiales(QStringLiteral("'SP'"));
    // Starts afresh for each emission row but runs on across the materials that share its name;
    // the comparison is made after each material.
    double total = 0;
    for (const auto& [numero, categoria] : lista) {
      if (core::Hay_Filas(
              base,
              QStringLiteral("SELECT 1 FROM MANESUST WHERE masu_clve_sis = ? AND masu_clve_insu = ? AND "
                             "masu_clve_tima = ?"),
              {clave, numero, categoria})) {
        db::Recordset s = base.OpenRecordset(
            QStringLiteral(
                "SELECT idsu_cant, idsu_unid FROM IDENSUST WHERE idsu_clve_sis = ? AND idsu_clve_insu = ? "
                "AND idsu_clve_tima = ? ORDER BY rowid"),
            {clave, numero, categoria}, db::dbOpenSnapshot);
        // The first substance fixes the unit, and later ones in that unit are added. With 40 and
        // 25 in unit "3" the total is 65: a row of 60 in "3" passes, while one of 65 is counted,
        // since the amount must be strictly below the total.
        bool primera = true;
        for (; !s.Eof(); s.MoveNext()) {
          const QString u = Texto_Campo(s.Fields(1).Value());
          const double c = core::Val_Guardado(s.Fields(0).Value());
          if (primera) {
            unidadReferencia = u;
            total += c;
            primera = false;
          } else if (u == unidadReferencia) {
            total += c;
          } else {
            total = 0;
          }
        }
        s.Close();
      }
      if (unidad != unidadReferencia || cantidad >= total) ++problemas;
    }
  }
  rs.Close();
  lectura.Commit();
  return problemas;
}

// ----------------------------------------------------------------------------- 188, 186

namespace {

// One waste's catalogue row. `hay` stays false when the waste has no row flagged 'ZOLP', and both
// criteria then skip it.
struct Catalogo052 {
  bool hay = false;
  QString referencia;
  QString cas;
  std::array<QString, 4> nombres;
  QVariant zolp1;
};

Catalogo052 Lee_Catalogo052(db::Database& base, const QString& residuo) {
  Catalogo052 c;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT Generacion_RP_ton1, CAS_ZOLP1, ZOLP1, ZOLP2, ZOLP3, ZOLP4 FROM NOM052vsZOLP WHERE "
          "rp_clve = ? AND ZOLP = 'ZOLP' ORDER BY rowid LIMIT 1"),
      {residuo}, db::dbOpenSnapshot);
  if (!rs.Eof()) {
    c.hay = true;
    const QVariant ref = rs.Fields(0).Value();
    // A null reference becomes "0", which criterion 188 takes as no threshold to apply.
    c.referencia = ref.isNull() ? QStringLiteral("0") : ref.toString();
    c.cas = Texto_Campo(rs.Fields(1).Value());
    c.zolp1 = rs.Fields(2).Value();
    for (int i = 0; i < 4; ++i) c.nombres[size_t(i)] = Texto_Campo(rs.Fields(2 + i).Value());
  }
  rs.Close();
  return c;
}

// The catalogue writes "0" for an unused name column, so that text counts as empty: "Plomo", "0",
// "Cadmio", "0" gives "Plomo, Cadmio".
QString Nombres_Residuo(const Catalogo052& c) {
  auto limpio = [](const QString& t) { return t == QLatin1String("0") ? QString() : t; };
  QString nombres = limpio(c.nombres[0]);
  for (int i = 1; i < 4; ++i) {
    const QString n = limpio(c.nombres[size_t(i)]);
    if (!n.isEmpty()) nombres += QStringLiteral(", ") + n;
  }
  return nombres;
}

}  // namespace

Resultado188 Evalua_Criterio_188(db::Database& base, const QString& clave) {
  // Converts the generated amount to tonnes, drops wastes at or below their reference, and then
  // holds the emission rows with the catalogue's CAS against that same reference.
  Resultado188 r;
  // One read for all the look-ups, and each waste's catalogue row read once.
  db::Transaccion lectura(base);
  QHash<QString, Catalogo052> catalogo;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT gmrp_id_rp, gmrp_cagc, gmrp_cagu FROM GEMAREPE WHERE gmrp_clve_sis = ? ORDER BY rowid"),
      {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString residuo = Texto_Campo(rs.Fields(0).Value());
    if (residuo.isEmpty()) continue;
    double q = core::Val_Guardado(rs.Fields(1).Value());
    const QString u = Texto_Campo(rs.Fields(2).Value());
    if (q > 0 && !u.isEmpty()) {
      // Unit "2" is kilograms and "3" tonnes, the unit of the reference. 2500 in unit "2" becomes
      // 2.5; a positive amount in another unit cannot be compared and the waste row is skipped.
      if (u == QLatin1String("2"))
        q /= 1000;
      else if (u != QLatin1String("3"))
        continue;
    }
    auto fila = catalogo.constFind(residuo);
    // Wastes absent from the catalogue are cached too, with `hay` false, so repeated ones cost no
    // second query. The reference taken next stays valid because nothing is inserted until the
    // following row.
    if (fila == catalogo.constEnd()) fila = catalogo.insert(residuo, Lee_Catalogo052(base, residuo));
    const Catalogo052& c = *fila;
    if (!c.hay) continue;
    const double t = core::Val_Guardado(c.referencia);
    // Only an amount strictly above the reference needs a report: with a reference of 2.5, 2.5
    // tonnes is skipped and 2.6 goes on.
    if (t == 0 || q <= t) continue;
    // The counter rises on each failure, but the waste is listed only when it has substance names,
    // so `fallas` can be positive while `residuos` is empty.
    auto falla = [&] {
      ++r.fallas;
      const QString nombres = Nombres_Residuo(c);
      if (!nombres.isEmpty()) Agrega_A_Lista(r.residuos, residuo + QStringLiteral(" (") + nombres + u')');
    };
    db::Recordset e = base.OpenRecordset(
        QStringLiteral("SELECT emtr_cant, emtr_unid FROM EMITRANS WHERE emtr_clve_sis = ? AND emtr_cas = ? "
                       "ORDER BY rowid"),
        {clave, c.cas}, db::dbOpenSnapshot);
    // No emission row for the substance is one failure by itself. Otherwise each row at or below
    // the reference fails separately, and the same waste may be listed more than once.
    if (e.Eof()) falla();
    for (; !e.Eof(); e.MoveNext()) {
      double a = core::Val_Guardado(e.Fields(0).Value());
      const QString v = Texto_Campo(e.Fields(1).Value());
      if (a <= 0 || v.isEmpty()) continue;
      // Brings the emission to tonnes as well, with unit "31" as grams: 800000 in "31" is 0.8,
      // which fails against a reference of 1.
      if (v == QLatin1String("2"))
        a /= 1000;
      else if (v == QLatin1String("31"))
        a /= 1000000;
      else if (v != QLatin1String("3"))
        break;
      if (a <= t) falla();
    }
    e.Close();
  }
  rs.Close();
  lectura.Commit();
  return r;
}

QString Mensaje_Criterio_188(const Resultado188& r, const QString& catalogo) {
  QString m = catalogo;
  return m.replace(QStringLiteral("X (A,B,C)"), r.residuos);
}

Resultado186 Evalua_Criterio_186(db::Database& base, const QString& clave) {
  // Wastes without a catalogue row touch neither counter, so a report with none of them leaves
  // both at zero and registra() false.
  Resultado186 r;
  // One read for all the look-ups, and each waste's catalogue row read once.
  db::Transaccion lectura(base);
  QHash<QString, Catalogo052> catalogo;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT gmrp_id_rp FROM GEMAREPE WHERE gmrp_clve_sis = ? ORDER BY rowid"), {clave},
      db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString residuo = Texto_Campo(rs.Fields(0).Value());
    if (residuo.isEmpty()) continue;
    auto fila = catalogo.constFind(residuo);
    if (fila == catalogo.constEnd()) fila = catalogo.insert(residuo, Lee_Catalogo052(base, residuo));
    const Catalogo052& c = *fila;
    if (!c.hay) continue;
    // Here the waste's own key is sought in the material name column, whereas criterion 188
    // searches by the substance's CAS.
    if (core::Hay_Filas(base,
                        QStringLiteral("SELECT 1 FROM EMITRANS WHERE emtr_clve_sis = ? AND emtr_noma = ?"),
                        {clave, residuo})) {
      ++r.encontrados;
    } else {
      // Missing wastes are collected even when another one is found; a single match is still
      // enough for cumple(). An empty substance name is skipped, so the two lists may differ in
      // length.
      ++r.faltantes;
      Agrega_A_Lista(r.claves, residuo);
      Agrega_A_Lista(r.nombres, Texto_Campo(c.zolp1));
    }
  }
  rs.Close();
  lectura.Commit();
  return r;
}

QString Mensaje_Criterio_186(const Resultado186& r, const QString& catalogo) {
  QString m = catalogo;
  // The inserted text contains "ZOLP" again, which is harmless because replace does not rescan
  // what it has just put in.
  m.replace(QStringLiteral("ZOLP"), QStringLiteral("ZOLP: ") + r.nombres);
  m.replace(QStringLiteral("algún residuo peligroso"), QStringLiteral("el residuo peligroso: ") + r.claves);
  return m;
}

// ----------------------------------------------------------------------------- 211

namespace {

// Dioxins and furans: the catalogue's keys, and "S/C10" and "S/C11", which stored rows and
// imported files may still carry.
bool Es_Dioxina_O_Furano(const QString& cas) {
  // The whole key must match, in upper or lower case: "pcdds" counts, a longer text that merely
  // contains it does not.
  for (const char* clave : {"PCDDs", "PCDFs", "S/C10", "S/C11"})
    if (cas.compare(QLatin1String(clave), Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

Resultado211 Evalua_Criterio_211(db::Database& base, const QString& clave) {
  Resultado211 r;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT emtr_tipo, emtr_cas, emtr_cant, emtr_unid FROM EMITRANS WHERE emtr_clve_sis = ? AND "
          "emtr_tipo IN ('A', 'B', 'C') ORDER BY rowid"),
      {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString tipo = Texto_Campo(rs.Fields(0).Value());
    const QString cas = Texto_Campo(rs.Fields(1).Value());
    if (tipo.compare(QLatin1String("A"), Qt::CaseInsensitive) != 0 || !Es_Dioxina_O_Furano(cas)) continue;
    // Set before the unit is examined, so a row whose unit is not converted below still counts as
    // reported. If it is the only one, the sum stays 0 and the criterion fails.
    r.hallado = true;
    const double c = core::Val_Guardado(rs.Fields(2).Value());
    const QString u = Texto_Campo(rs.Fields(3).Value());
    // Grams are added as they are, kilograms times 1000 and tonnes times 1000000. 0.0005 in unit
    // "2" gives 0.5 and passes; 0.002 gives 2 and does not.
    if (u == QLatin1String("31"))
      r.gramos += c;
    else if (u == QLatin1String("2"))
      r.gramos += c * 1000;
    else if (u == QLatin1String("3"))
      r.gramos += c * 1000000;
  }
  rs.Close();
  return r;
}

}  // namespace zqv::sec5
