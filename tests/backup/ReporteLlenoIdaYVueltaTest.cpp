// A report with every table the backup carries filled, every column given a value of its kind,
// written by the backup writer and restored into the shipped empty database, in both editions:
// every table comes back equal, apart from the changes the restore is ordered to make, each named
// below where it is expected.
#include <gtest/gtest.h>

#include <QDate>
#include <functional>
#include <map>

#include "backup/EncabezadoRespaldo.h"
#include "backup/EscritorRespaldo.h"
#include "backup/ListaRespaldo.h"
#include "backup/RecuperaRespaldo.h"
#include "core/Globales.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace zqv::backup {
namespace {

const QString kClave = QStringLiteral("abc1232012");
const QString kNra = QStringLiteral("NRA0000000001");
constexpr int kAnio = 2012;
constexpr int kRenglones = 2;

QString Golden() { return QStringLiteral(ZQV_SOURCE_DIR "/tests/backup/datos/federal.zqv"); }

// The value a user could have typed into a column of that kind: texts carry a comma, an
// apostrophe and accented letters, numbers a fraction, within the column's size.
QVariant Valor_De_Tipo(const db::FieldDef& f, int fila) {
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

// Values the restore's own rules ask of a row of the report that it keeps as it is: a column
// name (lower case) and its value for row `fila`. A row outside them would be changed or dropped
// by a clean-up the restore is ordered to run, which is not what this test looks at.
using Fijo = std::function<QVariant(int fila)>;
const std::map<QString, Fijo>& Fijos() {
  static const std::map<QString, Fijo> fijos = {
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
      {"ctcd_anio", [](int) { return QString::number(kAnio); }},
      // A classification key and a criterion the database knows.
      {"mcla_clas_clave", [](int f) { return 7100 + f; }},
      {"crte_id_crit", [](int f) { return f == 0 ? 7 : 9; }},
      // Units the tables accept as stored (one quantity in another unit is named below).
      {"mapri_unid", [](int f) { return f == 0 ? QStringLiteral("2") : QStringLiteral("3"); }},
      {"prod_unid", [](int) { return QStringLiteral("2"); }},
      {"coen_arco", [](int f) { return f == 0 ? QStringLiteral("PP") : QStringLiteral("SE"); }},
      {"coen_unid", [](int f) { return f == 0 ? QStringLiteral("3") : QStringLiteral("14"); }},
      {"comb_conu", [](int) { return QStringLiteral("8"); }},
      {"eatm_unid", [](int) { return QStringLiteral("31"); }},
      {"cagu_unid", [](int) { return QStringLiteral("8"); }},
      {"dagr_unid", [](int) { return QStringLiteral("8"); }},
      {"toea_unid", [](int) { return QStringLiteral("1"); }},
      {"tooe_unid", [](int) { return QStringLiteral("1"); }},
      {"garp_unid", [](int) { return QStringLiteral("3"); }},
      {"manr_unid", [](int) { return QStringLiteral("2"); }},
      {"trat_tunid", [](int) { return QStringLiteral("8"); }},
      {"idsu_unid", [](int) { return QStringLiteral("31"); }},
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
      // Transfer discharges to a destination of the current list, and their origins and
      // treatments under the same kind.
      {"dagr_tipo", [](int) { return QStringLiteral("T"); }},
      {"dagr_dest", [](int) { return QStringLiteral("TAL"); }},
      {"dagr_rehi", [](int) { return QStringLiteral("NA"); }},
      {"tagr_dagr_tipo", [](int) { return QStringLiteral("T"); }},
      {"tide_dagr_tipo", [](int) { return QStringLiteral("T"); }},
      // Materials of Section V with their substances, under the same category.
      {"insu_tima", [](int) { return QStringLiteral("A"); }},
      {"idsu_clve_tima", [](int) { return QStringLiteral("A"); }},
      {"disu_tipo", [](int) { return QStringLiteral("A"); }},
      {"difi_tipo_disu", [](int) { return QStringLiteral("A"); }},
      // A fuel of the energy catalogue, which the equipment's fuels are related to.
      {"comb_tecom", [](int f) { return f == 0 ? QStringLiteral("DI") : QStringLiteral("GN"); }},
      // An equipment key as the catalogue writes it (three digits).
      {"prco_nomb", [](int f) { return QStringLiteral("02%1").arg(8 + f); }},
  };
  return fijos;
}

struct Edicion {
  const char* nombre;
  bool estatal;
};

class ReporteLleno : public ::testing::TestWithParam<Edicion> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(origen.Valida()) << origen.Error().toStdString();
    ASSERT_TRUE(destino.Valida()) << destino.Error().toStdString();
    core::Reinicia_Globales();
    Abre(origen);
    ASSERT_TRUE(Restaura(Golden()).completo);
    auto& g = core::G();
    g.gsReporte = {kClave, kNra};
    g.gsJurisdiccion = GetParam().estatal ? QStringLiteral("E") : QStringLiteral("F");
    g.gbEdicionEstatal = GetParam().estatal;
    condiciones.estatal = GetParam().estatal;
    condiciones.federal = !GetParam().estatal;
    condiciones.seccionesIyII = true;
  }
  void TearDown() override {
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }

  static void Abre(const pruebas::CarpetaAplicacionTemporal& c) {
    core::G().gdbBase.Close();
    core::G().gdbBase = db::Workspace::Default().OpenDatabase(c.Ruta_Base());
  }
  static ResultadoRecuperacion Restaura(const QString& ruta) {
    EncabezadoRespaldo e;
    EXPECT_TRUE(Lee_Encabezado_Respaldo(ruta, &e));
    core::G().gnAnioReporte = short(e.anio);
    return Restaura_Respaldo_Texto(core::G().gdbBase, ruta, e, QString());
  }

  std::vector<EntradaRespaldo> Entradas() const {
    std::vector<EntradaRespaldo> r;
    for (const EntradaRespaldo& e : Lista_Respaldo(GetParam().estatal))
      if (Aplica(e.condicion, condiciones)) r.push_back(e);
    return r;
  }

  // Every column of an entry's table, with its definition; the database numbers a node itself.
  static std::vector<db::FieldDef> Columnas(db::Database& base, const EntradaRespaldo& e) {
    const db::FieldDefs campos = base.TableDefs()[e.tabla].Fields();
    std::vector<db::FieldDef> r;
    for (int i = 0; i < campos.Count(); ++i)
      if (campos[i].Name.compare(QLatin1String("nodo_clve"), Qt::CaseInsensitive) != 0) r.push_back(campos[i]);
    return r;
  }

  // Replaces the golden report's rows with `kRenglones` rows of every table, every column typed.
  void Llena() {
    db::Database& base = core::G().gdbBase;
    for (const EntradaRespaldo& e : Entradas()) {
      base.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(e.tabla, e.campoClave),
                   {e.PorNra() ? kNra : kClave}, db::dbFailOnError);
      const std::vector<db::FieldDef> columnas = Columnas(base, e);
      QStringList nombres;
      for (const db::FieldDef& f : columnas) nombres << f.Name;
      std::map<QString, ColumnaReporte::Clase> delReporte;
      for (const ColumnaReporte& c : Columnas_De_Reporte(e, nombres)) delReporte[c.nombre.toLower()] = c.clase;
      // A row per report: the establishment, its technical data.
      const int filas = e.tabla == u"ESTABLE" || e.tabla == u"CTTRACED" ? 1 : kRenglones;
      for (int fila = 0; fila < filas; ++fila) {
        QVariantList valores;
        for (const db::FieldDef& f : columnas) {
          const QString n = f.Name.toLower();
          if (const auto r = delReporte.find(n); r != delReporte.end())
            valores << (r->second == ColumnaReporte::Clave ? QVariant(kClave)
                        : r->second == ColumnaReporte::Nra ? QVariant(kNra)
                                                           : QVariant(QString::number(kAnio)));
          else if (n == e.campoClave.toLower())
            valores << (e.PorNra() ? kNra : kClave);
          else if (n == e.campoAnio.toLower() && !n.isEmpty())
            valores << QString::number(kAnio);
          else if (const auto fijo = Fijos().find(n); fijo != Fijos().end())
            valores << fijo->second(fila);
          else
            valores << Valor_De_Tipo(f, fila);
        }
        QStringList marcas;
        for (int i = 0; i < nombres.size(); ++i) marcas << QStringLiteral("?");
        base.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(e.tabla, nombres.join(u','), marcas.join(u',')),
                     valores, db::dbFailOnError);
      }
    }
  }

  // The report's rows in every table the backup carries, each value as the writer writes it,
  // sorted; of the report as filled (`antes`), with the changes the restore is ordered to make.
  std::map<QString, QStringList> Filas(db::Database& base, bool antes) {
    std::map<QString, QStringList> filas;
    for (const EntradaRespaldo& e : Entradas()) {
      QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(e.tabla, e.campoClave);
      QVariantList valores{e.PorNra() ? kNra : kClave};
      if (e.PorNra()) {
        sql += QStringLiteral(" AND %1 = ?").arg(e.campoAnio);
        valores << QString::number(kAnio);
      }
      if (!e.filtro.isEmpty()) sql += QStringLiteral(" AND ") + e.filtro;
      const QStringList& omitidas = No_Llevadas(e.tabla);
      QStringList& lista = filas[e.tabla];
      for (db::Recordset rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot); !rs.Eof(); rs.MoveNext()) {
        std::map<QString, QVariant> fila;
        std::map<QString, int> tipos;
        for (int i = 0; i < rs.Fields().Count(); ++i) {
          const db::Field f = rs.Fields(i);
          const QString c = f.Name();
          if (omitidas.contains(c, Qt::CaseInsensitive) || c.endsWith(QLatin1String("_db_estatus"), Qt::CaseInsensitive))
            continue;
          fila[c.toLower()] = f.Value();
          tipos[c.toLower()] = f.Type();
        }
        if (antes) Cambios_Ordenados(e.tabla, fila);
        QStringList texto;
        for (const auto& [c, v] : fila)
          texto << c + u'=' +
                       (e.tabla == u"MOVSCLASIFICA" ? Valor_Respaldo_Clasificacion(v, tipos[c])
                                                    : Valor_Respaldo(v, tipos[c]));
        lista << texto.join(u'|');
      }
      lista.sort();
    }
    return filas;
  }

  // The columns the backup is ordered not to carry, every other one of the table is compared. Save
  // markers (`_db_estatus`), which a form's save resets, are not the user's and are left out too.
  QStringList No_Llevadas(const QString& tabla) const {
    static const std::map<QString, QStringList> federal = {
        // The establishment's numbers in the other registers go only in the state edition's list.
        {QStringLiteral("ESTABLE"), {QStringLiteral("esta_nra_fede"), QStringLiteral("esta_nra_esta")}},
        // A node's number is the database's: every insert numbers it anew.
        {QStringLiteral("NODOS"), {QStringLiteral("nodo_clve")}},
        // A generation year's own number: its list leaves it out, and the restore, which sums the
        // years of one waste, transfer and unit, numbers none.
        {QStringLiteral("ANIOGEN"), {QStringLiteral("agen_clve")}},
        // The control systems keep the list older programs restore, without the norm.
        {QStringLiteral("SISEQUIC"), {QStringLiteral("sieq_norm")}},
    };
    static const QStringList ninguna;
    const auto it = federal.find(tabla);
    if (tabla == u"ESTABLE" && GetParam().estatal) return ninguna;
    if (tabla == u"CTTRACED" && !GetParam().estatal) {
      // The federal edition writes the technical data's own list; the state one every column.
      static QStringList fuera;
      if (fuera.isEmpty()) {
        QStringList escritas;
        for (const EntradaRespaldo& e : Lista_Respaldo(false))
          if (e.tabla == u"CTTRACED") escritas = e.columnas.split(u',');
        const db::FieldDefs campos = core::G().gdbBase.TableDefs()[tabla].Fields();
        for (int i = 0; i < campos.Count(); ++i)
          if (!escritas.contains(campos[i].Name, Qt::CaseInsensitive)) fuera << campos[i].Name;
      }
      return fuera;
    }
    return it == federal.end() ? ninguna : it->second;
  }

  // The changes the restore is ordered to make to a report it reads back.
  static void Cambios_Ordenados(const QString& tabla, std::map<QString, QVariant>& fila) {
    // The classification rows take the restore's classification digit (0) at the head of their key.
    if (tabla == u"MOVSCLASIFICA")
      fila["mcla_clas_clave"] = QString(QStringLiteral("0") + fila["mcla_clas_clave"].toString().mid(1)).toInt();
    // Quantities in a unit the table does not take are converted into the one it does: the
    // inputs of table 1.2 are kept in kilograms, not tons.
    if (tabla == u"MATPRI" && fila["mapri_unid"].toString() == u"3") {
      fila["mapri_unid"] = QStringLiteral("2");
      fila["mapri_cant"] = fila["mapri_cant"].toDouble() * 1000;
    }
  }

  pruebas::CarpetaAplicacionTemporal origen, destino;
  CondicionesReporte condiciones;
};

TEST_P(ReporteLleno, CadaTablaVuelveIgualSalvoLoQueLaRecuperacionDebeCambiar) {
  Llena();
  const std::map<QString, QStringList> antes = Filas(core::G().gdbBase, true);
  size_t renglones = 0;
  for (const auto& [t, f] : antes) {
    EXPECT_FALSE(f.isEmpty()) << t.toStdString() << " quedó sin renglones";
    renglones += size_t(f.size());
  }
  EXPECT_GT(renglones, 100u);

  EscritorRespaldo escritor;
  const QString ruta = origen.Ruta(QStringLiteral("Lleno.zqv"));
  ASSERT_TRUE(escritor.Genera(ruta).Exito());
  Abre(destino);
  QStringList avisos;
  EncabezadoRespaldo e;
  ASSERT_TRUE(Lee_Encabezado_Respaldo(ruta, &e));
  core::G().gnAnioReporte = short(e.anio);
  AvisosRecuperacion a;
  a.linea = [&](const QString& t) { avisos << t; };
  const ResultadoRecuperacion r = Restaura_Respaldo_Texto(core::G().gdbBase, ruta, e, QString(), a);
  ASSERT_TRUE(r.completo) << r.mensaje.toStdString();
  EXPECT_EQ(r.totalErrores, 0) << avisos.join(u'\n').toStdString();

  const std::map<QString, QStringList> despues = Filas(core::G().gdbBase, false);
  for (const auto& [tabla, filas] : antes)
    EXPECT_EQ(despues.at(tabla).join(u'\n').toStdString(), filas.join(u'\n').toStdString()) << tabla.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ediciones, ReporteLleno,
                         ::testing::Values(Edicion{"federal", false}, Edicion{"estatal", true}),
                         [](const ::testing::TestParamInfo<Edicion>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace zqv::backup
