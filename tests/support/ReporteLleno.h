#pragma once
// A report with every table the backup carries filled: each column given a value of its kind
// that a user could have typed, and the columns the program's own rules look at given values
// those rules keep (codes of the shipped lists, coordinates in range, units the tables take).
// Header only: the targets that include it link the backup module.
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <vector>

#include "backup/ListaRespaldo.h"
#include "platform/db/Database.h"
#include "platform/db/Esquema.h"

namespace zqv::pruebas {

struct ReporteALlenar {
  QString clave;
  QString nra;
  int anio = 0;
  bool estatal = false;
  backup::CondicionesReporte condiciones;
  // Tables whose rows of the report are kept as they stand (e.g. the classification a fixture
  // made, which decides the sections that apply).
  QSet<QString> intactas;
  int renglones = 2;
  // Texts that are small numbers ("2", "3"), which the program takes in text columns that hold a
  // number as much as in those that hold a name, in place of typed words.
  bool textosNumericos = false;
  // Values of its own for some columns (name in lower case), over those below.
  std::map<QString, std::function<QVariant(int fila)>> propios;
};

// The value a user could have typed into a column of that kind: texts carry a comma, an
// apostrophe and accented letters, numbers a fraction, within the column's size.
inline QVariant Valor_De_Tipo(const db::FieldDef& f, int fila) {
  switch (f.Type) {
    case db::dbBoolean:
      return fila % 2 == 0;
    case db::dbByte:
    case db::dbInteger:
    case db::dbLong:
      return fila + 1;
    case db::dbCurrency:
      return 1250.25 + fila;
    case db::dbSingle:
      return 2.5 + fila;
    case db::dbDouble:
      return 1234.0625 + fila;
    case db::dbMemo:
      return QStringLiteral("Línea %1 de %2, O'Ñúñez\r\nsegunda línea").arg(fila + 1).arg(f.Name);
    default: {
      const QString t = QStringLiteral("%1 %2, O'Ñú").arg(f.Name).arg(fila + 1);
      if (f.Size <= 0 || f.Size >= t.size()) return t;
      // A short code column: letters and the row's number, as long as the column allows.
      return (QStringLiteral("C%1").arg(fila + 1) + QStringLiteral("XYZW")).left(f.Size);
    }
  }
}

// Values the program's rules ask of a row of the report that they keep as it is: a column name
// (lower case) and its value for row `fila`. A row outside them would be changed or dropped by a
// clean-up (the restore's, a form's load).
using ValorFijo = std::function<QVariant(int fila)>;
inline std::map<QString, ValorFijo> Valores_Fijos(int anio) {
  return {
      // Registration: an address complete and of a state the form offers, a D&B number that is
      // "not given", coordinates within their ranges, contact kinds of the current lists.
      {"tipo_persona", [](int f) { return f == 0 ? QStringLiteral("M") : QStringLiteral("F"); }},
      {"entidad_federativa", [](int) { return QStringLiteral("09"); }},
      {"delegacion_municipio", [](int) { return QStringLiteral("09015"); }},
      {"esta_dnb", [](int) { return QStringLiteral("NA"); }},
      {"esta_dnb_corp", [](int) { return QStringLiteral("NA"); }},
      {"esta_lngr", [](int) { return QStringLiteral("19"); }},
      {"esta_lnmi", [](int) { return QStringLiteral("25"); }},
      {"esta_lnse", [](int) { return QStringLiteral("30.5"); }},
      {"esta_lwgr", [](int) { return QStringLiteral("99"); }},
      {"esta_lwmi", [](int) { return QStringLiteral("8"); }},
      {"esta_lwse", [](int) { return QStringLiteral("12"); }},
      {"tipo_telefono", [](int f) { return f == 0 ? QStringLiteral("01") : QStringLiteral("04"); }},
      {"tipo_correo_electronico", [](int f) { return f == 0 ? QStringLiteral("01") : QStringLiteral("03"); }},
      {"direccion_correo", [](int f) { return QStringLiteral("planta%1@ejemplo.mx").arg(f + 1); }},
      // A state licence, without the single environmental licence that puts Sections I and II
      // under federal rule: the state edition writes them.
      {"ctcd_lau", [](int) { return QString(); }},
      {"ctcd_lf_esta", [](int) { return QStringLiteral("LF-7"); }},
      {"ctcd_anio", [anio](int) { return QString::number(anio); }},
      // A classification key and a criterion the database knows.
      {"mcla_clas_clave", [](int f) { return 7100 + f; }},
      {"crte_id_crit", [](int f) { return f == 0 ? 7 : 9; }},
      // Units the tables accept as stored (one quantity in another unit is named by its test).
      {"mapri_unid", [](int f) { return f == 0 ? QStringLiteral("2") : QStringLiteral("3"); }},
      {"prod_unid", [](int) { return QStringLiteral("2"); }},
      {"coen_arco", [](int f) { return f == 0 ? QStringLiteral("PP") : QStringLiteral("SE"); }},
      {"coen_unid", [](int f) { return f == 0 ? QStringLiteral("3") : QStringLiteral("14"); }},
      {"comb_conu", [](int) { return QStringLiteral("8"); }},
      {"eatm_unid", [](int) { return QStringLiteral("31"); }},
      // Table 2.3's emissions, of the pollutant it opens on.
      {"eatm_tcon_cas", [](int) { return QStringLiteral("BA"); }},
      {"cagu_unid", [](int) { return QStringLiteral("8"); }},
      {"dagr_unid", [](int) { return QStringLiteral("8"); }},
      {"toea_unid", [](int) { return QStringLiteral("1"); }},
      {"tooe_unid", [](int) { return QStringLiteral("1"); }},
      {"garp_unid", [](int) { return QStringLiteral("3"); }},
      // Table 4.2.2's storehouses, of the kinds and codes of its lists.
      {"caal_tial", [](int) { return QStringLiteral("BJ"); }},
      {"caal_cval", [](int) { return QStringLiteral("LA"); }},
      {"caal_cvav", [](int) { return QStringLiteral("VN"); }},
      {"caal_cvai", [](int) { return QStringLiteral("IN"); }},
      {"manr_unid", [](int) { return QStringLiteral("2"); }},
      // Table 4.3's handling: the modality it opens on and the next, each with its company's
      // authorization, and residues of the catalogue.
      {"empr_moma", [](int f) { return f == 0 ? QStringLiteral("RET") : QStringLiteral("ACO"); }},
      {"manr_empr_moma", [](int f) { return f == 0 ? QStringLiteral("RET") : QStringLiteral("ACO"); }},
      {"manr_id_rp", [](int f) { return f == 0 ? QStringLiteral("A1") : QStringLiteral("S1"); }},
      {"gmrp_id_rp", [](int f) { return f == 0 ? QStringLiteral("A1") : QStringLiteral("S1"); }},
      {"trat_tunid", [](int) { return QStringLiteral("8"); }},
      // A soil treatment's place: a state and municipality of the catalogue, a kind of place.
      {"trat_edo", [](int) { return QStringLiteral("09"); }},
      {"trat_mun", [](int) { return QStringLiteral("09015"); }},
      {"trat_motr", [](int) { return QStringLiteral("ES"); }},
      // Table 4.1.1's movements go to a destination type of the catalogue (a movement without one
      // opens no transport), and table 4.1.2's wastes, their transports and destinations are of a
      // modality the table opens on, its company's authorization stored.
      {"desrs_tipodestino", [](int) { return QStringLiteral("RC"); }},
      {"trars_frec", [](int) { return QStringLiteral("D"); }},
      {"trars_unid", [](int) { return QStringLiteral("3"); }},
      {"mtrars_frec", [](int) { return QStringLiteral("D"); }},
      {"mtrars_unid", [](int) { return QStringLiteral("3"); }},
      {"emprs_moma", [](int f) { return f == 0 ? QStringLiteral("ACO") : QStringLiteral("RET"); }},
      {"manrs_moma", [](int) { return QStringLiteral("ACO"); }},
      {"mtrars_moma", [](int) { return QStringLiteral("ACO"); }},
      {"mdesrs_moma", [](int) { return QStringLiteral("ACO"); }},
      {"idsu_unid", [](int) { return QStringLiteral("31"); }},
      // Table 5.2's and 5.3's rows: hazardous waste transferred to treatment.
      {"emtr_tipoet", [](int) { return QStringLiteral("RP"); }},
      {"emtr_tipo", [](int) { return QStringLiteral("G"); }},
      {"eacc_tipo", [](int) { return QStringLiteral("G"); }},
      // Their substances of the substance catalogue, and the events counted whole.
      {"emtr_cas", [](int f) { return f == 0 ? QStringLiteral("79-34-5") : QStringLiteral("79-00-5"); }},
      {"eacc_cas", [](int f) { return f == 0 ? QStringLiteral("79-34-5") : QStringLiteral("79-00-5"); }},
      {"eacc_no_even", [](int f) { return 2 + f; }},
      {"emtr_unid", [](int) { return QStringLiteral("2"); }},
      {"eacc_emiu", [](int) { return QStringLiteral("3"); }},
      {"difi_unid", [](int) { return QStringLiteral("8"); }},
      {"tdis_unid", [](int) { return QStringLiteral("2"); }},
      {"agen_unid", [](int) { return QStringLiteral("2"); }},
      {"agen_anio", [](int f) { return 2010 + f; }},
      // Normed parameters the report's year keeps.
      {"copn_para_norm", [](int f) { return 7 + f; }},
      {"copn_norm", [](int) { return 2; }},
      {"sieq_para_norm", [](int f) { return 7 + f; }},
      {"sieq_norm", [](int) { return 2; }},
      // Transfer discharges to a destination of the current list, and their origins and
      // treatments under the same kind.
      {"dagr_tipo", [](int) { return QStringLiteral("T"); }},
      {"dagr_dest", [](int) { return QStringLiteral("TAL"); }},
      {"dagr_rehi", [](int) { return QStringLiteral("NA"); }},
      {"tagr_dagr_tipo", [](int) { return QStringLiteral("T"); }},
      {"tide_dagr_tipo", [](int) { return QStringLiteral("T"); }},
      // Materials of Section V with their substances and handling, under the category, kind of
      // treatment and content the windows open on (the first of their lists).
      {"insu_tima", [](int) { return QStringLiteral("UD"); }},
      {"idsu_clve_tima", [](int) { return QStringLiteral("UD"); }},
      {"masu_clve_tima", [](int) { return QStringLiteral("UD"); }},
      {"disu_tipo", [](int) { return QStringLiteral("RE"); }},
      {"difi_tipo_disu", [](int) { return QStringLiteral("RE"); }},
      {"medi_tipo_disu", [](int) { return QStringLiteral("RE"); }},
      {"tdis_cont", [](int) { return QStringLiteral("R"); }},
      // Their substances are of the substance catalogue, and a share by weight is a percentage.
      {"idsu_cas", [](int f) { return f == 0 ? QStringLiteral("79-34-5") : QStringLiteral("79-00-5"); }},
      {"difi_cas", [](int f) { return f == 0 ? QStringLiteral("79-34-5") : QStringLiteral("79-00-5"); }},
      {"tdis_cas", [](int f) { return f == 0 ? QStringLiteral("79-34-5") : QStringLiteral("79-00-5"); }},
      {"idsu_peso", [](int f) { return 40.5 + f; }},
      // Section I's inputs with their points and storage forms, of the kind of process table 1.2
      // opens on.
      {"mapri_tipo", [](int) { return QStringLiteral("PT"); }},
      {"pcon_tipo", [](int) { return QStringLiteral("PT"); }},
      {"fain_clve_tipo", [](int) { return QStringLiteral("PT"); }},
      // A fuel of the energy catalogue, which the equipment's fuels are related to.
      {"comb_tecom", [](int f) { return f == 0 ? QStringLiteral("DI") : QStringLiteral("GN"); }},
      // An equipment's emission led through a duct.
      {"prco_temis", [](int) { return QStringLiteral("C"); }},
      // An equipment key as the catalogue writes it (three digits).
      {"prco_nomb", [](int f) { return QStringLiteral("02%1").arg(8 + f); }},
  };
}

// The backup's entries that the report carries.
inline std::vector<backup::EntradaRespaldo> Entradas_Del_Reporte(const ReporteALlenar& r) {
  std::vector<backup::EntradaRespaldo> entradas;
  for (const backup::EntradaRespaldo& e : backup::Lista_Respaldo(r.estatal))
    if (backup::Aplica(e.condicion, r.condiciones)) entradas.push_back(e);
  return entradas;
}

// Every column of an entry's table, with its definition; the database numbers a node itself.
inline std::vector<db::FieldDef> Columnas_Llenables(db::Database& base, const backup::EntradaRespaldo& e) {
  const db::FieldDefs campos = base.TableDefs()[e.tabla].Fields();
  std::vector<db::FieldDef> r;
  for (int i = 0; i < campos.Count(); ++i)
    if (campos[i].Name.compare(QLatin1String("nodo_clve"), Qt::CaseInsensitive) != 0) r.push_back(campos[i]);
  return r;
}

// Replaces the report's rows with `renglones` rows of every table (one of the establishment and
// of its technical data), every column typed.
inline void Llena_Reporte(db::Database& base, const ReporteALlenar& r) {
  std::map<QString, ValorFijo> fijos = Valores_Fijos(r.anio);
  for (const auto& [columna, valor] : r.propios) fijos[columna] = valor;
  const QString anio = QString::number(r.anio);
  db::Transaccion transaccion(base);
  // A table kept intact still loses its rows to a relation that cascades from a table refilled
  // here (the classification goes with the report's header): its rows are set aside first and
  // put back once every table is filled.
  std::vector<std::pair<backup::EntradaRespaldo, QString>> apartadas;
  for (const backup::EntradaRespaldo& e : Entradas_Del_Reporte(r)) {
    if (!r.intactas.contains(e.tabla)) continue;
    const QString copia = QStringLiteral("temp.zqv_intacta_%1").arg(apartadas.size());
    base.Execute(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT * FROM %2 WHERE %3 = ?").arg(copia, e.tabla, e.campoClave),
                 {e.PorNra() ? r.nra : r.clave}, db::dbFailOnError);
    apartadas.emplace_back(e, copia);
  }
  for (const backup::EntradaRespaldo& e : Entradas_Del_Reporte(r)) {
    if (r.intactas.contains(e.tabla)) continue;
    base.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(e.tabla, e.campoClave), {e.PorNra() ? r.nra : r.clave},
                 db::dbFailOnError);
    const std::vector<db::FieldDef> columnas = Columnas_Llenables(base, e);
    QStringList nombres;
    for (const db::FieldDef& f : columnas) nombres << f.Name;
    std::map<QString, backup::ColumnaReporte::Clase> delReporte;
    for (const backup::ColumnaReporte& c : backup::Columnas_De_Reporte(e, nombres)) delReporte[c.nombre.toLower()] = c.clase;
    const int filas = e.tabla == u"ESTABLE" || e.tabla == u"CTTRACED" ? 1 : r.renglones;
    for (int fila = 0; fila < filas; ++fila) {
      QVariantList valores;
      for (const db::FieldDef& f : columnas) {
        const QString n = f.Name.toLower();
        if (const auto c = delReporte.find(n); c != delReporte.end())
          valores << (c->second == backup::ColumnaReporte::Clave ? QVariant(r.clave)
                      : c->second == backup::ColumnaReporte::Nra ? QVariant(r.nra)
                                                                 : QVariant(anio));
        else if (n == e.campoClave.toLower())
          valores << (e.PorNra() ? r.nra : r.clave);
        else if (n == e.campoAnio.toLower() && !n.isEmpty())
          valores << anio;
        else if (const auto fijo = fijos.find(n); fijo != fijos.end())
          valores << fijo->second(fila);
        else if (r.textosNumericos && (f.Type == db::dbText || f.Type == db::dbMemo))
          valores << QString::number(fila + 2);
        else
          valores << Valor_De_Tipo(f, fila);
      }
      QStringList marcas;
      for (int i = 0; i < nombres.size(); ++i) marcas << QStringLiteral("?");
      base.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(e.tabla, nombres.join(u','), marcas.join(u',')),
                   valores, db::dbFailOnError);
    }
  }
  for (const auto& [e, copia] : apartadas) {
    base.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(e.tabla, e.campoClave), {e.PorNra() ? r.nra : r.clave},
                 db::dbFailOnError);
    base.Execute(QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(e.tabla, copia), {}, db::dbFailOnError);
    base.Execute(QStringLiteral("DROP TABLE %1").arg(copia), {}, db::dbFailOnError);
  }
  transaccion.Commit();
}

}  // namespace zqv::pruebas
