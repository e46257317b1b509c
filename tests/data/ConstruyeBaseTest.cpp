// The default database built from schema and catalogue files.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "data/builder/ConstruyeBase.h"
#include "platform/db/Database.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"

using namespace zqv::db;
using zqv::datos::Construye_Base;

namespace {

// Starts from the path this source was compiled under, so the source tree must still be present
// when the tests run.
QString Fixture() {
  return QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/fixture");
}

// ASSERT_TRUE leaves the enclosing function with a plain return, which is why this helper returns
// void. Missing parent folders are created first.
void Escribe(const QString& ruta, const QByteArray& contenido) {
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(contenido);
}

// A copy of the fixture whose named file is replaced, for the failing builds.
QString CopiaCon(const QTemporaryDir& dir, const QString& archivo, const QByteArray& contenido) {
  // The copy lives inside the caller's temporary directory, so the returned path is valid only
  // while that directory object exists.
  const QString destino = dir.filePath(QStringLiteral("datos"));
  for (const char* sub : {"esquema", "catalogos"}) {
    QDir origen(Fixture() + QLatin1Char('/') + QLatin1String(sub));
    for (const QString& f : origen.entryList(QDir::Files)) {
      QDir().mkpath(destino + QLatin1Char('/') + QLatin1String(sub));
      QFile::copy(origen.filePath(f), destino + QLatin1Char('/') + QLatin1String(sub) + QLatin1Char('/') + f);
    }
  }
  // The name may be one that was not copied, such as catalogos/NOHAY.tsv. The removal then just
  // returns false and Escribe creates the file.
  QFile::remove(destino + QLatin1Char('/') + archivo);
  Escribe(destino + QLatin1Char('/') + archivo, contenido);
  return destino;
}

}  // namespace

TEST(ConstruyeBase, ConstruyeTablasCatalogosYRelaciones) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("Dbzolp.accdb"));
  QString error;
  ASSERT_TRUE(Construye_Base(Fixture(), ruta, &error)) << error.toStdString();
  // The build works under this suffixed name, and a successful build must not leave it behind.
  EXPECT_FALSE(QFile::exists(ruta + QStringLiteral(".construyendo")));

  Workspace espacio;
  Database db = espacio.OpenDatabase(ruta);
  EXPECT_EQ(db.TableDefs()["CATUNID"].Fields()["ctun_abre"].Size, 10);
  auto rs = db.OpenRecordset("SELECT * FROM CATUNID ORDER BY ctun_clve", dbOpenSnapshot);
  // The key is text, so the rows come in text order, and the checks below walk them one by one in
  // that order.
  ASSERT_EQ(rs.RecordCount(), 3);
  EXPECT_EQ(rs["ctun_clve"], QVariant(QStringLiteral("02"))) << "codes stay text";
  EXPECT_EQ(rs["ctun_desc"].toString(), "kilogramo");
  EXPECT_TRUE(rs["ctun_orden"].isNull()) << "columns the file leaves out are Null";
  rs.MoveNext();
  EXPECT_EQ(rs["ctun_desc"].toString(), "tab\there");
  EXPECT_TRUE(rs["ctun_abre"].isNull());
  rs.MoveNext();
  EXPECT_EQ(rs["ctun_desc"].toString(), QString::fromUtf8("línea\nnueva \\ barra"));
  EXPECT_EQ(rs["ctun_abre"], QVariant(QString())) << "an empty field is the empty text";
  EXPECT_FALSE(rs["ctun_abre"].isNull());
  EXPECT_EQ(
      db.OpenRecordset("SELECT ctce_desc FROM CATENEREL WHERE ctce_id = 'di'")[QStringLiteral("ctce_desc")],
      QVariant(QString::fromUtf8("Diésel")));

  ASSERT_EQ(db.Relations().Count(), 1);
  // The relation's name is the referenced table followed by the referring one: CATENEREL +
  // CONSCOMB.
  EXPECT_EQ(db.Relations()[0].Name, "CATENERELCONSCOMB");
  // Adds a child row for the existing code GN, then deletes the parent. The final count of 0 shows
  // that the deletion cascaded.
  db.Execute("INSERT INTO CONSCOMB VALUES ('k', 'GN')", dbFailOnError);
  db.Execute("DELETE FROM CATENEREL WHERE ctce_id = 'GN'", dbFailOnError);
  EXPECT_EQ(db.OpenRecordset("SELECT count(*) FROM CONSCOMB").Fields(0).Value().toInt(), 0);
}

TEST(ConstruyeBase, NuncaReemplazaUnArchivoExistente) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("Dbzolp.accdb"));
  // The content is not a database, so the refusal has to come from the file's mere existence, and
  // the bytes can be compared afterwards.
  Escribe(ruta, "datos del usuario");
  bool yaExiste = false;
  EXPECT_FALSE(Construye_Base(Fixture(), ruta, nullptr, &yaExiste));
  EXPECT_TRUE(yaExiste);
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("datos del usuario"));
}

TEST(ConstruyeBase, UnaFallaNombraArchivoYLineaYNoDejaArchivo) {
  struct Caso {
    const char* archivo;
    QByteArray contenido;
    const char* esperado;
  };
  const Caso casos[] = {
      {"catalogos/CATUNID.tsv", "ctun_clve\tctun_desc\n1\tuno\n2\n", "catalogos/CATUNID.tsv, línea 3"},
      {"catalogos/CATUNID.tsv", "ctun_clve\tctun_desc\n1\tuno\n1\totra vez\n",
       "catalogos/CATUNID.tsv, línea 3"},
      {"catalogos/CATUNID.tsv", "ctun_clve\tno_hay\n1\tuno\n", "catalogos/CATUNID.tsv, línea 1"},
      {"catalogos/CATUNID.tsv", "ctun_clve\tctun_desc\n1\tmal \\x escape\n",
       "catalogos/CATUNID.tsv, línea 2"},
      {"catalogos/CATUNID.tsv", "ctun_clve\tctun_desc\tctun_orden\n1\tuno\t1\n2\tdos\tdos\n",
       "catalogos/CATUNID.tsv, línea 3"},
      {"catalogos/CATUNID.tsv", "ctun_clve\tctun_desc\tctun_orden\n1\tuno\t\n",
       "catalogos/CATUNID.tsv, línea 2"},
      {"catalogos/NOHAY.tsv", "a\n1\n", "catalogos/NOHAY.tsv"},
      {"esquema/03_mal.sql",
       "-- bien\nCREATE TABLE A (a INTEGER);\n\nCREATE TABLE B (b INTEGER,\n  c mal mal mal(;\n",
       "esquema/03_mal.sql, línea 4"},
      {"esquema/relaciones.tsv", "cabecera\nR\tCATENEREL\tctce_desc\tCONSCOMB\tcomb_tecom\t4352\n",
       "esquema/relaciones.tsv, línea 2"},
      // A catalogue value longer than its column is refused like any value typed in.
      {"catalogos/CATUNID.tsv", "ctun_clve\tctun_desc\n1\tuno\n1234\tcuatro\n",
       "catalogos/CATUNID.tsv, línea 3"},
  };
  for (const auto& c : casos) {
    // A fresh directory per case keeps one failed build from influencing the next.
    QTemporaryDir dir;
    const QString datos = CopiaCon(dir, QString::fromUtf8(c.archivo), c.contenido);
    const QString ruta = dir.filePath(QStringLiteral("Dbzolp.accdb"));
    QString error;
    EXPECT_FALSE(Construye_Base(datos, ruta, &error)) << c.archivo;
    // Compares only the beginning, so the wording after the file and line is free to change.
    EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.esperado))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_FALSE(QFile::exists(ruta + QStringLiteral(".construyendo")));
  }
}

TEST(ConstruyeBase, OtrasHerramientasSeDetienenEnLaComparacionDelPrograma) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("Dbzolp.accdb"));
  // Uses the program's real data folder here, not the small fixture.
  ASSERT_TRUE(Construye_Base(QStringLiteral(ZQV_DATA_DIR), ruta));
  // A tool without the program's functions: the integrity check either passes or stops on the
  // missing comparison, never reports index rows as missing.
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(ruta).constData(), &h, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  const int rc = sqlite3_prepare_v2(h, "PRAGMA integrity_check", -1, &st, nullptr);
  // The missing comparison may surface while preparing or while stepping, and in both cases the
  // text comes from the connection's last error. It is copied into a QString before the finalize,
  // because the column text pointer does not outlive the statement.
  const QString respuesta = rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW
                                ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
                                : QString::fromUtf8(sqlite3_errmsg(h));
  sqlite3_finalize(st);
  // Nor can it write a row past the rules the program keeps.
  char* error = nullptr;
  sqlite3_exec(h, "INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('zz', 'x')", nullptr, nullptr, &error);
  const QString escritura = QString::fromUtf8(error ? error : "");
  sqlite3_free(error);
  sqlite3_close(h);
  EXPECT_TRUE(respuesta == "ok" || respuesta.contains("no such collation sequence: ZQV_NOCASE"))
      << respuesta.toStdString();
  EXPECT_FALSE(escritura.isEmpty());

  Workspace espacio;
  Database db = espacio.OpenDatabase(ruta);
  // Opened through the program's own layer, the same file must pass the check outright, with no
  // allowance for a missing comparison.
  EXPECT_EQ(db.OpenRecordset("PRAGMA integrity_check", dbOpenSnapshot).Fields(0).Value().toString(), "ok");
  espacio.Close();
}
