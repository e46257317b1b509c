// A report with every table the backup carries filled, every column given a value of its kind,
// written by the backup writer and restored into the shipped empty database, in both editions:
// every table comes back equal, apart from the changes the restore is ordered to make, each named
// below where it is expected.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <algorithm>
#include <map>

#include "backup/EncabezadoRespaldo.h"
#include "backup/EscritorRespaldo.h"
#include "backup/ListaRespaldo.h"
#include "backup/RecuperaRespaldo.h"
#include "core/Globales.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"
#include "tests/backup/RespaldoPrueba.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ReporteLleno.h"

namespace zqv::backup {
namespace {

using pruebas::Golden;
using pruebas::kAnio;
using pruebas::kClave;
using pruebas::kNra;
using pruebas::Lee;

constexpr int kRenglones = 2;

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

  pruebas::ReporteALlenar Reporte() const {
    pruebas::ReporteALlenar r;
    r.clave = kClave;
    r.nra = kNra;
    r.anio = kAnio;
    r.estatal = GetParam().estatal;
    r.condiciones = condiciones;
    r.renglones = kRenglones;
    return r;
  }
  std::vector<EntradaRespaldo> Entradas() const { return pruebas::Entradas_Del_Reporte(Reporte()); }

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
  pruebas::Llena_Reporte(core::G().gdbBase, Reporte());
  // A movement of table 4.1.1 of which only the destination type is stored yet: its row holds
  // nothing but its key and type.
  if (GetParam().estatal) {
    EXPECT_EQ(core::G().gdbBase.Execute(
                  QStringLiteral("INSERT INTO DESTRESOLUR (desrs_clve_sis, desrs_clve_gmrs, desrs_clve_trars, "
                                 "desrs_tipoDestino) SELECT gmrs_clve_sis, gmrs_clve, 3, 'MR' FROM GEMARESOLUR "
                                 "WHERE gmrs_clve_sis = ? AND NOT EXISTS (SELECT 1 FROM DESTRESOLUR WHERE "
                                 "desrs_clve_sis = gmrs_clve_sis AND desrs_clve_gmrs = gmrs_clve AND "
                                 "desrs_clve_trars = 3) LIMIT 1"),
                  {kClave}, db::dbFailOnError),
              1);
  }
  const std::map<QString, QStringList> antes = Filas(core::G().gdbBase, true);
  size_t renglones = 0;
  for (const auto& [t, f] : antes) {
    EXPECT_FALSE(f.isEmpty()) << t.toStdString() << " quedó sin renglones";
    renglones += size_t(f.size());
  }
  EXPECT_GT(renglones, 100u);

  // The rows of each table read as they lie, or through the index when rows of other reports
  // (here: gaps) lie between them: the same file, byte for byte.
  const QDateTime momento(QDate(2013, 3, 4), QTime(10, 20, 30));
  EscritorRespaldo escritor;
  escritor.SetMomento(momento);
  const QString ruta = origen.Ruta(QStringLiteral("Lleno.zqv"));
  ASSERT_TRUE(escritor.Genera(ruta).Exito());
  const QString rutaEspaciada = origen.Ruta(QStringLiteral("Espaciado.zqv"));
  {
    db::Transaccion t(core::G().gdbBase);
    for (const EntradaRespaldo& e : Lista_Respaldo(GetParam().estatal)) {
      QString sql = QStringLiteral("UPDATE ") + e.tabla +
                    QStringLiteral(" SET _rowid_ = _rowid_ * 2 + 1000000000 WHERE ") + e.campoClave +
                    QStringLiteral(" = ?");
      QVariantList valores{e.PorNra() ? kNra : kClave};
      if (e.PorNra()) {
        sql += QStringLiteral(" AND ") + e.campoAnio + QStringLiteral(" = ?");
        valores << kAnio;
      }
      core::G().gdbBase.Execute(sql, valores, db::dbFailOnError);
    }
    t.Commit();
  }
  EscritorRespaldo espaciado;
  espaciado.SetMomento(momento);
  ASSERT_TRUE(espaciado.Genera(rutaEspaciada).Exito());
  {
    const QByteArray seguidas = Lee(ruta), espaciadas = Lee(rutaEspaciada);
    EXPECT_GT(seguidas.count("\r\nInsert Into "), 100);
    EXPECT_TRUE(seguidas == espaciadas) << "los archivos difieren";
  }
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

  // Written again from the restored report, every table's rows come in the same order, the
  // transfers too, which a restore stores from the file's last line to its first; only the rows
  // the restore is ordered to change differ.
  {
    EscritorRespaldo otra;
    otra.SetMomento(momento);
    const QString rutaOtra = destino.Ruta(QStringLiteral("Otra.zqv"));
    ASSERT_TRUE(otra.Genera(rutaOtra).Exito());
    const auto insertadas = [](const QByteArray& archivo) {
      QList<QByteArray> l;
      for (const QByteArray& x : archivo.split('\n'))
        if (x.contains("Insert Into ") && !x.contains("Insert Into MOVSCLASIFICA(") &&
            !x.contains("Insert Into MATPRI("))
          l << x;
      return l;
    };
    const QList<QByteArray> antes = insertadas(Lee(ruta)), otraVez = insertadas(Lee(rutaOtra));
    EXPECT_GT(std::count_if(antes.begin(), antes.end(), [](const QByteArray& x) { return x.contains("TRANSFEREN("); }), 1);
    EXPECT_EQ(otraVez.join('\n').toStdString(), antes.join('\n').toStdString());
  }
  const std::map<QString, QStringList> despues = Filas(core::G().gdbBase, false);
  for (const auto& [tabla, filas] : antes)
    EXPECT_EQ(despues.at(tabla).join(u'\n').toStdString(), filas.join(u'\n').toStdString()) << tabla.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ediciones, ReporteLleno,
                         ::testing::Values(Edicion{"federal", false}, Edicion{"estatal", true}),
                         [](const ::testing::TestParamInfo<Edicion>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace zqv::backup
