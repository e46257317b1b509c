// Failures of the file itself (held by another program, full, read-only) against refusals of a
// row: the first end a transaction whole within a short wait, the second leave it to the caller.
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include "platform/db/Conexion.h"
#include "tests/platform/db/BaseDePrueba.h"

using namespace zqv::db;

namespace {

// Another program's connection to the same file, holding it as BEGIN EXCLUSIVE does.
class OtroPrograma {
 public:
  explicit OtroPrograma(const QString& ruta) {
    EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
  }
  ~OtroPrograma() { sqlite3_close_v2(db_); }
  void Retiene() { ASSERT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK); }
  void Suelta() { ASSERT_EQ(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK); }

 private:
  sqlite3* db_ = nullptr;
};

// What the statement threw: the failure of the file, or Ninguna with `tipoArchivo` false for a
// refusal; `lanzo` false when nothing was thrown.
struct Resultado {
  bool lanzo = false;
  bool tipoArchivo = false;
  FallaArchivo falla = FallaArchivo::Ninguna;
  int numero = 0;
};

template <class F>
Resultado Corre(F&& f) {
  Resultado r;
  try {
    f();
  } catch (const ErrorArchivoBD& e) {
    r = {true, true, e.Falla(), e.Number()};
  } catch (const ErrorBD& e) {
    r = {true, false, e.Falla(), e.Number()};
  }
  return r;
}

// The wait one transaction may spend on a held file, with room for a busy machine: the old
// wait of five seconds per statement over ten statements would pass it many times over.
constexpr qint64 kLimiteTransaccionMs = Conexion::kEsperaArchivoMs + 10000;

}  // namespace

using FallasArchivo = BaseDePrueba;

TEST_F(FallasArchivo, UnArchivoRetenidoAcabaLaTransaccionEnUnaEsperaCortaYLuegoGuardaTodo) {
  db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('1', 'antes')", dbFailOnError);
  OtroPrograma otro(Ruta("prueba.accdb"));
  otro.Retiene();

  // The window's timers keep running while the statement waits; one that reaches for the same
  // connection meanwhile finds it in use instead of entering the engine twice.
  QTimer reloj;
  int ticks = 0;
  Resultado dentro;
  QObject::connect(&reloj, &QTimer::timeout, [&] {
    if (++ticks == 1) dentro = Corre([&] { db.Execute("DELETE FROM CATUNID", dbFailOnError); });
  });
  reloj.start(10);

  const auto guarda = [&] {
    Transaccion t(db);
    db.Execute("UPDATE CATUNID SET ctun_desc = 'cambiado' WHERE ctun_clve = '1'", dbFailOnError);
    Statement st = db.Prepare("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES (?, ?)");
    for (int i = 2; i <= 10; ++i) st.Execute({QString::number(i), QStringLiteral("nuevo")});
    t.Commit();
  };
  QElapsedTimer medido;
  medido.start();
  const Resultado r = Corre(guarda);
  EXPECT_LT(medido.elapsed(), kLimiteTransaccionMs);
  EXPECT_TRUE(r.lanzo && r.tipoArchivo) << r.numero;
  EXPECT_EQ(r.falla, FallaArchivo::EnUso);
  EXPECT_GT(ticks, 0) << "the timers stood still during the wait";
  EXPECT_TRUE(dentro.tipoArchivo && dentro.falla == FallaArchivo::EnUso) << dentro.numero;
  reloj.stop();

  // Every statement of one transaction shares the one wait: ten that each meet the held file
  // take no longer than one.
  medido.restart();
  db.BeginTrans();
  int fallas = 0;
  for (int i = 0; i < 10; ++i)
    if (Corre([&] { db.Execute("DELETE FROM CATUNID", dbFailOnError); }).falla == FallaArchivo::EnUso)
      ++fallas;
  db.Rollback();
  EXPECT_EQ(fallas, 10);
  EXPECT_LT(medido.elapsed(), kLimiteTransaccionMs);

  // So do the statements of one command outside any transaction, each its own, until the
  // program waits for the user again.
  medido.restart();
  fallas = 0;
  for (int i = 0; i < 10; ++i)
    if (Corre([&] { db.Execute("DELETE FROM CATUNID", dbFailOnError); }).falla == FallaArchivo::EnUso) ++fallas;
  EXPECT_EQ(fallas, 10);
  EXPECT_LT(medido.elapsed(), kLimiteTransaccionMs);

  otro.Suelta();
  EXPECT_EQ(Cuenta("CATUNID"), 1);
  EXPECT_EQ(Cuenta("CATUNID", "ctun_desc = 'antes'"), 1) << "nothing of the failed save was kept";
  // The same command stores everything once the file is free.
  EXPECT_FALSE(Corre(guarda).lanzo);
  EXPECT_EQ(Cuenta("CATUNID"), 10);
  EXPECT_EQ(Cuenta("CATUNID", "ctun_desc = 'cambiado'"), 1);
}

TEST_F(FallasArchivo, UnArchivoLlenoAcabaLaTransaccionEntera) {
  Statement st = db.Prepare("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES (?, ?)");
  for (int i = 0; i < 20; ++i) st.Execute({QString::number(i), QStringLiteral("antes")});
  auto con = db.ConexionSql();
  auto rs = db.OpenRecordset("PRAGMA page_count", dbOpenSnapshot);
  const int paginas = rs.Fields(0).Value().toInt();
  con->Ejecuta(QStringLiteral("PRAGMA max_page_count = %1").arg(paginas + 2));

  const Resultado r = Corre([&] {
    Transaccion t(db);
    db.Execute("UPDATE CATUNID SET ctun_abre = 'x'", dbFailOnError);
    for (int i = 100; i < 2000; ++i) st.Execute({QString::number(i), QString(40, QLatin1Char('n'))});
    t.Commit();
  });
  EXPECT_TRUE(r.lanzo && r.tipoArchivo) << r.numero;
  EXPECT_EQ(r.falla, FallaArchivo::Lleno);
  EXPECT_EQ(r.numero, 3026);
  EXPECT_EQ(Cuenta("CATUNID"), 20);
  EXPECT_EQ(Cuenta("CATUNID", "ctun_abre IS NULL"), 20);

  // A caller that goes on past a failed row, each row in a savepoint of its own, keeps nothing
  // either: the rows after the failure fail the same way and so does the final commit, where
  // before the rows written until the disk filled were committed.
  int fallidos = 0;
  const Resultado porRenglon = Corre([&] {
    Transaccion todo(db);
    for (int i = 100; i < 2000; ++i) {
      try {
        Transaccion renglon(db);
        st.Execute({QString::number(i), QString(40, QLatin1Char('n'))});
        renglon.Commit();
      } catch (const ErrorBD&) {
        ++fallidos;
      }
    }
    todo.Commit();
  });
  EXPECT_GT(fallidos, 0);
  EXPECT_LT(fallidos, 1900) << "the disk filled before the first row";
  EXPECT_TRUE(porRenglon.tipoArchivo && porRenglon.falla == FallaArchivo::Lleno) << porRenglon.numero;
  EXPECT_EQ(Cuenta("CATUNID"), 20);
  auto integridad = db.OpenRecordset("PRAGMA integrity_check", dbOpenSnapshot);
  EXPECT_EQ(integridad.Fields(0).Value().toString(), QStringLiteral("ok"));
  // Room again: the same save goes in whole.
  con->Ejecuta(QStringLiteral("PRAGMA max_page_count = 1000000"));
  EXPECT_FALSE(Corre([&] {
                 Transaccion todo(db);
                 for (int i = 100; i < 2000; ++i) st.Execute({QString::number(i), QStringLiteral("n")});
                 todo.Commit();
               }).lanzo);
  EXPECT_EQ(Cuenta("CATUNID"), 1920);
}

TEST_F(FallasArchivo, SoloLasFallasDelArchivoSeLanzanComoTales) {
  db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('1', 'a')", dbFailOnError);
  // A refused row stays a refusal, for the caller to mark the row.
  const Resultado duplicado =
      Corre([&] { db.Execute("INSERT INTO CATUNID (ctun_clve, ctun_desc) VALUES ('1', 'b')", dbFailOnError); });
  EXPECT_TRUE(duplicado.lanzo);
  EXPECT_FALSE(duplicado.tipoArchivo);
  EXPECT_EQ(duplicado.falla, FallaArchivo::Ninguna);
  EXPECT_EQ(duplicado.numero, 3022);
  const Resultado sintaxis = Corre([&] { db.Execute("DELETE FROM CATUNID WHERE (", dbFailOnError); });
  EXPECT_FALSE(sintaxis.tipoArchivo);

  // A file opened read-only, whatever the reason.
  sqlite3* lectora = nullptr;
  ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(Ruta("prueba.accdb")).constData(), &lectora,
                            SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  sqlite3_extended_result_codes(lectora, 1);
  const int rc = sqlite3_exec(lectora, "DELETE FROM CATUNID", nullptr, nullptr, nullptr);
  const ErrorBD e = ErrorBD::DeSqlite(lectora, rc);
  sqlite3_close(lectora);
  EXPECT_EQ(e.Falla(), FallaArchivo::SoloLectura);
  // A copy keeps what it is, and throws as what it is.
  const ErrorBD copia = e;
  EXPECT_TRUE(Corre([&] { copia.Lanza(); }).tipoArchivo);
  EXPECT_EQ(FallaDe(copia), FallaArchivo::SoloLectura);
  EXPECT_EQ(FallaDe(std::runtime_error("otro")), FallaArchivo::Ninguna);
}
