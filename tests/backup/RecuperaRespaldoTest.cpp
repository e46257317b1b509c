/*
 * Restores zqv backups into a throwaway SQLite database and checks what ends up stored, what the
 * messages say, and that a refused or broken restore leaves the tables as they were. The usual
 * case takes the golden backup, edits it by line number or by text, writes it to the test's
 * folder, reads its header and then replays it through Recupera or restores it whole through
 * Restaura. The open database and the current report live in core::G(), so the helpers and the
 * writer act on whichever database stands there. The line parser, the corrections, the clean-ups
 * and zip extraction are also tested directly.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>

#include "backup/ArchivoZip.h"
#include "backup/DepuraRespaldo.h"
#include "backup/EscritorRespaldo.h"
#include "backup/LineaInsert.h"
#include "backup/RecuperaBase.h"
#include "backup/RecuperaRespaldo.h"
#include "core/Globales.h"
#include "platform/db/Conexion.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Texto1252.h"
#include "tests/backup/RespaldoPrueba.h"
#include "tests/support/BombaZip.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/OtroPrograma.h"
#include "tests/support/RecursosProceso.h"

namespace zqv::backup {
namespace {

using pruebas::Golden;
using pruebas::kClave;
using pruebas::kMomento;
using pruebas::kNra;
using pruebas::Lee;

// A failed ASSERT_TRUE leaves only this function, and the calling test goes on. Opening with
// WriteOnly empties a file that exists, so a loop can reuse one path for its cases. The destructor
// closes the file, so the bytes are on disk before the caller has it read.
void Escribe(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A parsed line written back, for comparing corrections.
QString Texto(const LineaInsert& l) {
  QStringList v;
  // The clase of a value decides its form. A number keeps the characters it was read with, so
  // -1.5e3 is not rewritten as -1500, and an apostrophe is doubled again, O'Brien giving
  // 'O''Brien'. A logical value comes out as True or False however the line spelled it.
  for (const ValorLinea& x : l.valores) {
    switch (x.clase) {
      case ValorLinea::Nulo:
        v << QStringLiteral("NULL");
        break;
      case ValorLinea::Numero:
        v << x.texto;
        break;
      case ValorLinea::Logico:
        v << (x.logico ? QStringLiteral("True") : QStringLiteral("False"));
        break;
      case ValorLinea::Texto:
        v << QLatin1Char('\'') + QString(x.texto).replace(u'\'', QStringLiteral("''")) + u'\'';
        break;
    }
  }
  return QStringLiteral("Insert Into ") + l.tabla + u'(' + l.columnas.join(u',') +
         QStringLiteral(") Values(") + v.join(u',') + QStringLiteral(");");
}

// ---------------------------------------------------------------------------------- the parser

TEST(AnalizaLinea, LeeLoQueEscribeElEscritor) {
  LineaInsert l;
  QString error;
  // One line gathers the forms that splitting at commas or line ends would break: a text with a
  // doubled apostrophe, a comma and a line feed inside its quotes, then a null, a number with sign
  // and exponent, both logical words (one of them the Spanish Falso) and a quoted text with
  // nothing in it.
  ASSERT_TRUE(Analiza_Linea_Insert(
      QStringLiteral("Insert Into T(a,b,c,d,e,f) Values('O''Brien, S.A.\nfin',NULL,-1.5e3,True,Falso,'');"),
      &l, &error))
      << error.toStdString();
  EXPECT_EQ(l.tabla, u"T");
  // An ASSERT, because the checks below index valores up to 5 and would read past its end if fewer
  // values came back.
  ASSERT_EQ(l.valores.size(), 6u);
  EXPECT_EQ(l.valores[0].texto, QStringLiteral("O'Brien, S.A.\nfin"));
  EXPECT_EQ(l.valores[1].clase, ValorLinea::Nulo);
  EXPECT_EQ(l.valores[2].texto, u"-1.5e3");
  EXPECT_TRUE(l.valores[3].logico);
  EXPECT_EQ(l.valores[4].clase, ValorLinea::Logico);
  EXPECT_FALSE(l.valores[4].logico);
  // Two quotes with nothing between them are a text, not a null; a reader that mixed them up would
  // change what the row stores.
  EXPECT_EQ(l.valores[5].clase, ValorLinea::Texto);
}

TEST(AnalizaLinea, RechazaLoQueNoEsUnaInsercionSimple) {
  // The lines break the one accepted form, a single Insert with literal values and a closing
  // semicolon, in different ways: another statement, a second statement after the first, an
  // unclosed quote, two columns for one value, no semicolon at the end, a function call, a Select
  // in place of Values, a subquery as a value, and a semicolon inside the column list. The null
  // error pointer shows that a caller may ask for the verdict without its reason.
  const char* const casos[] = {
      "DELETE FROM ESTABLE;",           "Insert Into T(a) Values(1); DELETE FROM ESTABLE;",
      "Insert Into T(a) Values('abc);", "Insert Into T(a,b) Values(1);",
      "Insert Into T(a) Values(1)",     "Insert Into T(a) Values(abs(1));",
      "Insert Into T(a) Select 1;",     "Insert Into T(a) Values((SELECT 1));",
      "Insert Into T(a;b) Values(1);",
  };
  for (const char* c : casos) {
    LineaInsert l;
    EXPECT_FALSE(Analiza_Linea_Insert(QString::fromUtf8(c), &l, nullptr)) << c;
  }
}

// ------------------------------------------------------------------------------- corrections

TEST(CorrigeLinea, TablaDeLineas) {
  // Pairs of a line as the file holds it and as it must look after both correction functions. The
  // pairs also fix where a code is replaced: 'AL' in dagr_dest becomes 'TAL' while 'CANAL' in the
  // next column keeps its letters, 'AL' stays when dagr_tipo is 'RI', and a list is corrected item
  // by item, 'ST,FS' giving 'ST1,FS1'. In the lists of GEMAREPE an item with no replacement, such
  // as XYZ, passes through in its place.
  const std::pair<const char*, const char*> casos[] = {
      {"Insert Into MATPRI(mapri_clve_sis,mapri_tipo,mapri_noin) Values('k','CP','ND');",
       "Insert Into MATPRI(mapri_clve_sis,mapri_tipo,mapri_noin) Values('k','LA','S');"},
      // Free text is not a code.
      {"Insert Into DESAGRE(dagr_clve_sis,dagr_dest,dagr_nomdes,dagr_otro_dest) "
       "Values('k','AL','CANAL',NULL);",
       "Insert Into DESAGRE(dagr_clve_sis,dagr_dest,dagr_nomdes,dagr_otro_dest) "
       "Values('k','TAL','CANAL',NULL);"},
      {"Insert Into DESAGRE(dagr_clve_sis,dagr_dest,dagr_tipo,x) Values('k','AL','RI',NULL);",
       "Insert Into DESAGRE(dagr_clve_sis,dagr_dest,dagr_tipo,x) Values('k','AL','RI',NULL);"},
      {"Insert Into FUENEXT(a,b,c) Values('ST','ST,FS',NULL);",
       "Insert Into FUENEXT(a,b,c) Values('ST1','ST1,FS1',NULL);"},
      {"Insert Into ALMAPROD(a,b) Values('k','CAJ');", "Insert Into ALMAPROD(a,b) Values('k','CC');"},
      {"Insert Into GEMAREPE(a,b) Values('k','L1/L2');", "Insert Into GEMAREPE(a,b) Values('k','L7');"},
      {"Insert Into GENALREP(garp_clve_sis,garp_id_rp) Values('k',NULL);",
       "Insert Into GENALREP(garp_clve_sis,garp_id_rp) Values('k','O');"},
      {"Insert Into MANRP(manr_clve_sis,manr_empr_moma) Values('k','CP2');",
       "Insert Into MANRP(manr_clve_sis,manr_empr_moma) Values('k','COP');"},
      {"Insert Into IDENSUST(a,b) Values('k','7440-47-3');", "Insert Into IDENSUST(a,b) Values('k','S/C3');"},
      {"Insert Into MOVSCLASIFICA(mcla_clas_clave,ctcd_Clve_Sis) Values(7,'k');",
       "Insert Into MOVSCLASIFICA(mcla_clas_clave,ctcd_Clve_Sis) Values(0,'k');"},
      // The older column order of the waste lists, and the current one left alone.
      {"Insert Into GEMAREPE(gmrp_clve_sis,gmrp_mm,gmrp_pm) Values('k','TTT1,TTT3,XYZ','A');",
       "Insert Into GEMAREPE(gmrp_clve_sis,gmrp_mm,gmrp_pm) Values('k','OMT1:Incineración,TTT2,XYZ','A');"},
      {"Insert Into GEMAREPE(gmrp_clve_sis,gmrp_pm,gmrp_mm) Values('k','A','TTT1');",
       "Insert Into GEMAREPE(gmrp_clve_sis,gmrp_pm,gmrp_mm) Values('k','A','TTT1');"},
  };
  for (const auto& [entra, sale] : casos) {
    LineaInsert l;
    ASSERT_TRUE(Analiza_Linea_Insert(QString::fromUtf8(entra), &l, nullptr)) << entra;
    // Both functions change the parsed line in place, one after the other, so a pair states their
    // joint result and does not tell which of them made a given change.
    Corrige_Linea(l, 0);
    Convierte_Claves_Manejo(l);
    EXPECT_EQ(Texto(l), QString::fromUtf8(sale)) << entra;
  }
}

// ----------------------------------------------------------------------------- whole restores

class RecuperaRespaldoTest : public ::testing::Test {
 protected:
  // The ASSERT ends the set-up before a database is opened in a folder that could not be made. The
  // globals are reset before they are filled, so that nothing a previous test left in them, such
  // as its report or activity, reaches this one.
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    core::Reinicia_Globales();
    auto& g = core::G();
    g.gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    g.gsJurisdiccion = QStringLiteral("F");
  }
  // The database is closed before the globals are reset and before the member carpeta is
  // destroyed, since the base opened in SetUp lies in that folder.
  void TearDown() override {
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }

  // Looks the database up on each call instead of keeping a reference from SetUp. Tests that close
  // gdbBase and open a second base in its place rely on this: Cuenta, Recupera and the other
  // helpers then work on the new one.
  db::Database& Base() { return core::G().gdbBase; }
  void Ejecuta(const QString& sql, const QVariantList& v = {}) { Base().Execute(sql, v, db::dbFailOnError); }
  int Cuenta(const QString& sql, const QVariantList& v = {}) {
    db::Recordset rs = Base().OpenRecordset(sql, v, db::dbOpenSnapshot);
    return rs.Fields(0).Value().toInt();
  }
  // Adds up the rows of twelve tables that a restore fills, so zero means that none of these
  // twelve kept a row. It says nothing about the others; tests that need the whole database
  // unchanged compare Instantanea before and after.
  int Renglones() {
    int n = 0;
    for (const char* t : {"ESTABLE", "DIRECCION", "TELEFONO", "CTTRACED", "DIAGRAMA", "NODOS", "RAZEMITRA",
                          "OBACLASUG", "MOVSCLASIFICA", "CRITREPORT", "MATPRI", "ANIOGEN"})
      n += Cuenta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t));
    return n;
  }

  // Runs the replay alone, without the clean-ups, the unit conversion or the activity that
  // Restaura adds. It does not hold a block to its count: tests that add lines without touching
  // the "$n Registros" line expect it to finish. When log is given, it takes the place of an
  // avisos.linea that the caller passed.
  ResultadoRecuperacion Recupera(const QString& ruta, QStringList* log = nullptr,
                                 AvisosRecuperacion avisos = {}) {
    EncabezadoRespaldo e;
    EXPECT_TRUE(Lee_Encabezado_Respaldo(ruta, &e));
    if (log) avisos.linea = [log](const QString& t) { log->append(t); };
    RecuperaRespaldo r(Base(), avisos);
    return r.Recupera_Respaldo_Texto(ruta, e, 0, QString());
  }

  // Runs the whole restore. The year of the header goes into the globals first, and the default
  // for si makes a report already stored stop the restore. The header must be readable here; tests
  // of files with an unreadable header call Restaura_Respaldo_Texto themselves.
  ResultadoRecuperacion Restaura(const QString& ruta, SiYaGuardado si = SiYaGuardado::Detiene) {
    EncabezadoRespaldo e;
    EXPECT_TRUE(Lee_Encabezado_Respaldo(ruta, &e));
    core::G().gnAnioReporte = short(e.anio);
    return Restaura_Respaldo_Texto(Base(), ruta, e, QString(), {}, si);
  }

  // Writes a backup of the report kClave of 2012 from the database now in the globals. The fixed
  // moment makes two backups of equal data equal byte for byte, which is what the round-trip tests
  // compare. The file is the same on each call, so the bytes are returned and not the path.
  QByteArray Respalda() {
    auto& g = core::G();
    g.gsReporte = {kClave, kNra};
    g.gnAnioReporte = 2012;
    EscritorRespaldo escritor;
    escritor.SetMomento(kMomento);
    const QString ruta = carpeta.Ruta(QStringLiteral("Otra.zqv"));
    EXPECT_TRUE(escritor.Genera(ruta).Exito());
    return Lee(ruta);
  }

  // The golden backup with line `numero` (from 1) replaced, or added before it; the line is
  // given as the bytes the file holds.
  QString Variante(int numero, const QByteArray& linea, bool agrega = false) {
    QList<QByteArray> lineas;
    const QByteArray bytes = Lee(Golden());
    // Splits at CR LF only, leaving a lone line feed inside its line, and works on bytes so that a
    // line which is no valid text survives. The condition is <= so that a final CR LF yields one
    // last empty piece: for "a\r\nb\r\n", 6 bytes long, the pieces start at 0, 3 and 6, and
    // joining them gives the same 6 bytes back.
    for (qsizetype i = 0, fin; i <= bytes.size(); i = fin + 2) {
      fin = bytes.indexOf("\r\n", i);
      if (fin < 0) fin = bytes.size();
      lineas << bytes.mid(i, fin - i);
    }
    // Line numbers count from 1 and the list from 0. Adding at 18 makes the new line number 18 and
    // pushes the old one to 19, so in both modes a refusal of the edited line names `numero`.
    if (agrega)
      lineas.insert(numero - 1, linea);
    else
      lineas[numero - 1] = linea;
    // The variants of a test share this one file, so a path returned earlier holds the latest
    // variant after another call.
    const QString ruta = carpeta.Ruta(QStringLiteral("Variante.zqv"));
    Escribe(ruta, lineas.join("\r\n"));
    return ruta;
  }
  QString Variante(int numero, const QString& linea, bool agrega = false) {
    return Variante(numero, sys::Codifica_1252(linea), agrega);
  }
  // The golden line `numero`.
  static QString Linea(int numero) {
    // value() gives an empty string for a number past the last line, where indexing would be out
    // of bounds.
    return sys::Decodifica_1252(Lee(Golden())).split(QStringLiteral("\r\n")).value(numero - 1);
  }

  // The golden backup with its telephone block carrying `lineas` long rows.
  QString Con_Telefonos(int lineas) {
    const QString ruta = carpeta.Ruta(QStringLiteral("Telefonos.zqv"));
    const QByteArray golden = Lee(Golden());
    const QByteArray linea = sys::Codifica_1252(Linea(24));
    // The literal is cut after \xE9 because the f that follows is a hexadecimal digit and would be
    // taken into the escape. The byte is é in code page 1252, the encoding of the file, so the
    // search matches the raw bytes.
    const QByteArray cuenta =
        "$1 Registros para Tel\xE9"
        "fono\r\n";
    const qsizetype k = golden.indexOf(cuenta);
    EXPECT_GE(k, 0);
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(golden.left(k));
    // mid(2) drops the "$1" of the old count line, so 3000 rows give "$3000 Registros para
    // Teléfono". The count has to agree with the rows, because the tests that restore this file
    // through Restaura would otherwise see it refused.
    f.write("$" + QByteArray::number(lineas) + cuenta.mid(2));
    // Long lines, as a telephone row with its extension and notes can be.
    const QByteArray relleno(200, 'x');
    // The row number goes in as the telephone number, so that no two rows are equal; equal rows
    // would be stored once and the final count would not match. The copy of linea is needed
    // because replace changes the array it is called on.
    for (int i = 0; i < lineas; ++i)
      f.write(QByteArray(linea).replace("'5555-0000',NULL,NULL",
                                        "'" + QByteArray::number(i) + "','01','" + relleno + "'") +
              "\r\n");
    // Skips the old count line, the old row and the 2 bytes of its CR LF, and continues with the
    // block that follows.
    f.write(golden.mid(k + cuenta.size() + linea.size() + 2));
    return ruta;
  }

  // Every row of every table, for telling whether a restore left the database as it was.
  QStringList Instantanea() {
    // Writes a row as its table name and its values joined by bars, for example T|a|b. Sorting
    // makes two snapshots comparable whatever order the rows are read in, and since a list keeps
    // duplicates, a row stored twice makes a difference.
    QStringList filas;
    db::TableDefs tablas = Base().TableDefs();
    for (int i = 0; i < tablas.Count(); ++i) {
      const QString t = tablas[i].Name();
      db::Recordset rs = Base().OpenRecordset(QStringLiteral("SELECT * FROM ") + t, db::dbOpenSnapshot);
      for (; !rs.Eof(); rs.MoveNext()) {
        QString f = t;
        for (int c = 0; c < rs.Fields().Count(); ++c) f += u'|' + rs.Fields(c).Value().toString();
        filas << f;
      }
    }
    filas.sort();
    return filas;
  }

  // The rows only one of two snapshots holds, for a failure's message.
  static std::string Diferencia(const QStringList& a, const QStringList& b) {
    // Looks only at whether a row appears on the other side, not how many times, and cuts a row at
    // 160 characters to keep the message readable. The comparison itself is made on the full lists
    // by the caller.
    QStringList d;
    for (const QString& f : a)
      if (!b.contains(f)) d << QStringLiteral("- ") + f.left(160);
    for (const QString& f : b)
      if (!a.contains(f)) d << QStringLiteral("+ ") + f.left(160);
    return d.join(u'\n').toStdString();
  }

  pruebas::CarpetaAplicacionTemporal carpeta;
};

TEST_F(RecuperaRespaldoTest, EncabezadoDelRespaldoActual) {
  EncabezadoRespaldo e;
  ASSERT_TRUE(Lee_Encabezado_Respaldo(Golden(), &e));
  EXPECT_EQ(e.claveSistema, kClave);
  EXPECT_EQ(e.nra, kNra);
  EXPECT_EQ(e.anio, 2012);
  EXPECT_EQ(e.nombre, QStringLiteral("Fábrica O'Brien"));
  EXPECT_EQ(e.marcaVersion, 0);
}

// Goes the full circle: golden file into the first database, out as a backup, into a second
// database, and out again. The two written backups have to be equal byte for byte, so a value lost
// or altered on the way in shows up as a difference.
TEST_F(RecuperaRespaldoTest, IdaYVueltaDaElMismoRespaldo) {
  QStringList log;
  const ResultadoRecuperacion r = Recupera(Golden(), &log);
  ASSERT_TRUE(r.completo) << r.mensaje.toStdString();
  EXPECT_EQ(r.totalErrores, 0) << log.join(u'\n').toStdString();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM ESTABLE WHERE esta_anio = '2012'")), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM DIRECCION WHERE ctcd_anio = '2012'")), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM OBACLASUG WHERE obco_obs_acla = 'Sin cambios'")), 1);
  // The golden backup classifies the report in two rows, and both must end with key 0 in
  // mcla_clas_clave.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MOVSCLASIFICA WHERE mcla_clas_clave = 0")), 2);
  // A criterion the database does not know is not restored.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM CRITREPORT")),
            Cuenta(QStringLiteral("SELECT COUNT(*) FROM REPERRTAB WHERE rpcr_id_crit IN (3, 12)")));
  EXPECT_TRUE(log.contains(QStringLiteral("Se recuperaron 1 registros del respaldo")));

  // What the restore brought in is written again as it came.
  const QByteArray primero = Respalda();
  const QString ruta = carpeta.Ruta(QStringLiteral("Primero.zqv"));
  Escribe(ruta, primero);
  // A second application folder brings a database without the report, so the second restore cannot
  // find rows left by the first. The old base is closed before the global is pointed at the new
  // one, and from then on Recupera and Respalda use the new one.
  pruebas::CarpetaAplicacionTemporal otra;
  core::G().gdbBase.Close();
  core::G().gdbBase = db::Workspace::Default().OpenDatabase(otra.Ruta_Base());
  ASSERT_TRUE(Recupera(ruta).completo);
  // Both backups carry the moment set in Respalda, so no time stamp needs to be left out of the
  // comparison.
  EXPECT_EQ(Respalda(), primero);
}

// Adds to the restored report the values most likely to change on the way: a text with commas,
// apostrophes and a line feed, the small quantity 0.000123, and a waste with a generation year of
// 12.5. The year row refers to waste 1, which is inserted before it. The backup written from the
// second database must then match the first exactly.
TEST_F(RecuperaRespaldoTest, IdaYVueltaConValoresDeTodaClase) {
  ASSERT_TRUE(Recupera(Golden()).completo);
  // Texts with commas, apostrophes and line feeds, doubles, quoted currency and waste years.
  Ejecuta(
      QStringLiteral("INSERT INTO MATPRI (mapri_clve_sis, mapri_clve, mapri_tipo, mapri_ncom, mapri_cant, "
                     "mapri_unid) VALUES (?, 'M1', 'LA', ?, 0.000123, '2')"),
      {kClave, QStringLiteral("Ácido, 'puro'\nlínea dos")});
  Ejecuta(QStringLiteral("INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_nom) VALUES (?, 1, 'Lodo')"),
          {kClave});
  Ejecuta(QStringLiteral(
              "INSERT INTO ANIOGEN (agen_clve_sis, agen_clve_gmrp, agen_clve_trrp, agen_anio, agen_cant, "
              "agen_unid) VALUES (?, 1, 0, 2011, 12.5, '2')"),
          {kClave});
  const QByteArray primero = Respalda();
  const QString ruta = carpeta.Ruta(QStringLiteral("Primero.zqv"));
  Escribe(ruta, primero);

  pruebas::CarpetaAplicacionTemporal otra;
  core::G().gdbBase.Close();
  core::G().gdbBase = db::Workspace::Default().OpenDatabase(otra.Ruta_Base());
  const ResultadoRecuperacion r = Recupera(ruta);
  ASSERT_TRUE(r.completo) << r.mensaje.toStdString();
  EXPECT_EQ(r.totalErrores, 0);
  EXPECT_EQ(Respalda(), primero);
}

// What the user left blank is not given a value by the way out and back: an unanswered 3.2.2
// volume stays unanswered. The one change is the restore's own clean-up, which marks a D&B
// number that is not one, a blank one included, as "NA" (not given).
TEST_F(RecuperaRespaldoTest, LoQueNoSeTecleoNoVuelveComoUnValor) {
  ASSERT_TRUE(Restaura(Golden()).completo);
  Ejecuta(QStringLiteral("UPDATE CTTRACED SET ctcd_volu_tota = NULL WHERE ctcd_clve_sis = ?"), {kClave});
  // Covers both ways of being blank, a null and a text with no characters. The backup writes the
  // two alike, as NULL.
  Ejecuta(QStringLiteral("UPDATE ESTABLE SET esta_dnb = NULL, esta_dnb_corp = '' WHERE esta_nra = ?"),
          {kNra});
  // The value of `columna` in the first line of `tabla` of a written backup, as the line holds it.
  auto valor = [](const QByteArray& archivo, const char* tabla, const char* columna) {
    for (const QString& linea : sys::Decodifica_1252(archivo).split(QStringLiteral("\r\n"))) {
      LineaInsert l;
      if (!linea.startsWith(QStringLiteral("Insert Into %1(").arg(QLatin1String(tabla))) ||
          !Analiza_Linea_Insert(linea, &l, nullptr))
        continue;
      const int k = l.Columna(QString::fromLatin1(columna));
      if (k < 0) return QStringLiteral("(sin columna)");
      const ValorLinea& v = l.valores[size_t(k)];
      return v.clase == ValorLinea::Nulo ? QStringLiteral("NULL") : v.texto;
    }
    return QStringLiteral("(sin renglón)");
  };
  const QByteArray primero = Respalda();
  EXPECT_EQ(valor(primero, "CTTRACED", "ctcd_volu_tota"), u"NULL");
  EXPECT_EQ(valor(primero, "ESTABLE", "esta_dnb"), u"NULL");
  EXPECT_EQ(valor(primero, "ESTABLE", "esta_dnb_corp"), u"NULL");
  const QString ruta = carpeta.Ruta(QStringLiteral("Primero.zqv"));
  Escribe(ruta, primero);

  pruebas::CarpetaAplicacionTemporal otra;
  core::G().gdbBase.Close();
  core::G().gdbBase = db::Workspace::Default().OpenDatabase(otra.Ruta_Base());
  // Uses the whole restore, since the "NA" marks come from the clean-ups and not from the replay.
  const ResultadoRecuperacion r = Restaura(ruta);
  ASSERT_TRUE(r.completo) << r.mensaje.toStdString();
  EXPECT_EQ(r.totalErrores, 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM CTTRACED WHERE ctcd_clve_sis = ? AND "
                                  "ctcd_volu_tota IS NULL"),
                   {kClave}),
            1);
  const QByteArray segundo = Respalda();
  EXPECT_EQ(valor(segundo, "CTTRACED", "ctcd_volu_tota"), u"NULL");
  EXPECT_EQ(valor(segundo, "ESTABLE", "esta_dnb"), u"NA");
  EXPECT_EQ(valor(segundo, "ESTABLE", "esta_dnb_corp"), u"NA");
  // Apart from those two marks the second backup is the first.
  auto sinMarcas = [](QByteArray b) { return b.replace("'NA'", "NULL"); };
  EXPECT_EQ(sinMarcas(segundo), sinMarcas(primero));
}

TEST_F(RecuperaRespaldoTest, RespaldoAntiguoSoloTraeSusOchoTablasConLaClaveActual) {
  // Without its version line the backup counts as written by an older version.
  const QString ruta = Variante(15, QStringLiteral("#Fecha de llenado: 01/01/2007"));
  EncabezadoRespaldo e;
  ASSERT_TRUE(Lee_Encabezado_Respaldo(ruta, &e));
  EXPECT_EQ(e.marcaVersion, 1);
  const ResultadoRecuperacion r = Recupera(ruta);
  ASSERT_TRUE(r.completo) << r.mensaje.toStdString();
  EXPECT_EQ(r.claveSistema, QStringLiteral("abc1230012"));
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM CTTRACED WHERE ctcd_clve_sis = 'abc1230012'")), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM DIAGRAMA WHERE diag_clve_sis = 'abc1230012'")), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM OBACLASUG")), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM CRITREPORT")), 0);
}

// The answer is yes only for the matching year and a verified mark of S. Blanks around the key
// passed in and around the stored mark do not count: " abc1232012 " and ' S ' still match. Asking
// for 2011, or changing the mark to N, gives no.
TEST_F(RecuperaRespaldoTest, ControlDelServicioPorClaveNraYAnio) {
  Ejecuta(QStringLiteral("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES (?, ?, '2012')"),
          {kClave, kNra});
  Ejecuta(
      QStringLiteral("INSERT INTO CONTROLWSERV (ctcd_clve_sis, ctrw_nra, ctrw_anio, ctrw_verificado) VALUES "
                     "(?, ?, '2012', ' S ')"),
      {kClave, kNra});
  EXPECT_TRUE(
      vsVerificaControlWservices(Base(), kNra, QStringLiteral(" abc1232012 "), QStringLiteral("2012")));
  EXPECT_FALSE(vsVerificaControlWservices(Base(), kNra, kClave, QStringLiteral("2011")));
  Ejecuta(QStringLiteral("UPDATE CONTROLWSERV SET ctrw_verificado = 'N'"));
  EXPECT_FALSE(vsVerificaControlWservices(Base(), kNra, kClave, QStringLiteral("2012")));
}

TEST_F(RecuperaRespaldoTest, LineasHostilesNoEscribenNada) {
  // The number in `linea` is both where the edit goes and the line that the refusal has to name.
  struct Caso {
    int linea;
    QByteArray texto;
    bool agrega;
    const char* motivo;  // part of the message
  };
  // Whole golden rows are taken as the base for the cases about foreign reports. Replacing one
  // value in a row that is otherwise accepted leaves that value as the only reason for the
  // refusal, and the message has to name its column.
  const QByteArray cttraced = sys::Codifica_1252(Linea(29));
  const QByteArray movs = sys::Codifica_1252(Linea(84));
  // The cases range from statements other than an Insert to an unknown column, broken quotes, a
  // table outside the backup, a missing value and a foreign NRA. In the byte cases the literal is
  // cut after \x81 because the 5 that follows is a hexadecimal digit, and the one with a NUL uses
  // QByteArrayLiteral, which keeps the bytes after the NUL where a conversion from a plain string
  // would stop.
  const Caso casos[] = {
      {18, "%DELETE FROM CATUNID", true, ""},
      {18, "DELETE FROM CATUNID;", true, ""},
      {24, "Insert Into TELEFONO(ident_pgral,tipo_persona) Values('NRA0000000001','M'); DELETE FROM CATUNID;",
       false, ""},
      {24, "Insert Into TELEFONO(ident_pgral,tipo_persona,zzz) Values('NRA0000000001','M','1');", false, ""},
      {24, "Insert Into TELEFONO(ident_pgral,tipo_persona) Values('NRA0000000001,'M');", false, ""},
      {24, "Insert Into TELEFONO(ident_pgral,tipo_persona) Values('NRA0000000001','M);", false, ""},
      {24, "Insert Into TELEFONO(ident_pgral,tipo_persona) Values('NRA0000000009','M');", false, ""},
      {24, "Insert Into CATUNID(ctun_clve,ctun_desc) Values('99','x');", false, ""},
      {24, "Insert Into TELEFONO(ident_pgral,tipo_persona) Values('NRA0000000001');", false, ""},
      // Bytes that are no text of the code page: unassigned ones, NUL, other control characters.
      {24,
       "Insert Into TELEFONO(ident_pgral,tipo_persona,numero) Values('NRA0000000001','M','55\x81"
       "5');",
       false, "0x81"},
      {24, "Insert Into TELEFONO(ident_pgral,tipo_persona,numero) Values('NRA0000000001','M','\x9D');", false,
       "0x9D"},
      {24,
       QByteArrayLiteral(
           "Insert Into TELEFONO(ident_pgral,tipo_persona,numero) Values('NRA0000000001','M','5\0');"),
       false, "0x00"},
      {24, "Insert Into TELEFONO(ident_pgral,tipo_persona,numero) Values('NRA0000000001','M','5\x1b');",
       false, "0x1B"},
      // Rows of another establishment, report or year in the columns that name the report.
      {29, QByteArray(cttraced).replace("'NRA0000000001'", "'NRA0000000009'"), false, "ctcd_nra"},
      {29, QByteArray(cttraced).replace("'2012',0.0000001", "'2011',0.0000001"), false, "ctcd_anio"},
      {29, QByteArray(cttraced).replace("'NRA0000000001'", "NULL"), false, "ctcd_nra"},
      {84, QByteArray(movs).replace("'NRA0000000001'", "'NRA0000000009'"), false, "mcla_NRA"},
      {84, QByteArray(movs).replace("'abc1232012'", "'abc1232011'"), false, "ctcd_Clve_Sis"},
  };
  // CATUNID is a table of the database itself, not of the report, so it is compared with its own
  // earlier count instead of with zero.
  const int unidades = Cuenta(QStringLiteral("SELECT COUNT(*) FROM CATUNID"));
  // The cases share one database without clearing it. That works because a refusal leaves the
  // twelve tables empty, which is checked at the end of each turn; a case that let a row through
  // would also show in the ones after it.
  for (const Caso& c : casos) {
    const ResultadoRecuperacion r = Recupera(Variante(c.linea, c.texto, c.agrega));
    EXPECT_FALSE(r.completo) << c.texto.toStdString();
    EXPECT_EQ(r.lineaRechazo, c.linea) << c.texto.toStdString();
    EXPECT_TRUE(r.mensaje.contains(QStringLiteral("línea %1").arg(c.linea))) << r.mensaje.toStdString();
    EXPECT_TRUE(r.mensaje.contains(QString::fromUtf8(c.motivo))) << r.mensaje.toStdString();
    EXPECT_EQ(Renglones(), 0) << c.texto.toStdString();
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM CATUNID")), unidades) << c.texto.toStdString();
  }
}

TEST_F(RecuperaRespaldoTest, UnArchivoGuardadoEnUtf8SeNombraComoTal) {
  const QString ruta = carpeta.Ruta(QStringLiteral("Utf8.zqv"));
  Escribe(ruta, sys::Decodifica_1252(Lee(Golden())).toUtf8());
  // Its header already says so, before a label loses its accented letter.
  EncabezadoRespaldo e;
  QString error;
  EXPECT_FALSE(Lee_Encabezado_Respaldo(ruta, &e, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("UTF-8"))) << error.toStdString();
  // The restore is called although the header was refused, with the header still blank. It has to
  // recognise the encoding on its own and give that reason, not complain about the missing key or
  // year.
  const ResultadoRecuperacion r = Restaura_Respaldo_Texto(Base(), ruta, e, QString());
  EXPECT_FALSE(r.completo);
  EXPECT_TRUE(r.mensaje.contains(QStringLiteral("UTF-8"))) << r.mensaje.toStdString();
  EXPECT_EQ(Renglones(), 0);
}

// A file cut off, with fewer rows or blocks than the writer put in it, or with blocks repeated, out of
// order or holding more rows than they say, is refused whole, naming what is wrong.
TEST_F(RecuperaRespaldoTest, UnRespaldoIncompletoOAlteradoSeRechazaNombrandoLoQueTiene) {
  const QByteArray golden = Lee(Golden());
  // The bytes of the golden file before line `numero` (from 1), plus `mas` bytes of that line.
  auto hasta = [&](int numero, int mas = 0) {
    qsizetype inicio = 0;
    for (int i = 1; i < numero; ++i) inicio = golden.indexOf("\r\n", inicio) + 2;
    return golden.left(inicio + mas);
  };
  // Drops the lines from desde to hasta_, both included, numbered from 1. Splitting at the line
  // feed leaves the carriage return at the end of each piece, so joining with a line feed restores
  // the original line ends.
  auto sin = [&](int desde, int hasta_) {
    QList<QByteArray> lineas = golden.split('\n');
    lineas.remove(desde - 1, hasta_ - desde + 1);
    return lineas.join('\n');
  };
  // Lines `desde` to `hasta_` moved, whole, to stand before line `antes`, or repeated there.
  auto mueve = [&](int desde, int hasta_, int antes, bool repite) {
    QList<QByteArray> lineas = golden.split('\n');
    const QList<QByteArray> bloque = lineas.mid(desde - 1, hasta_ - desde + 1);
    if (!repite) lineas.remove(desde - 1, hasta_ - desde + 1);
    const int destino = !repite && antes > desde ? antes - 1 - int(bloque.size()) : antes - 1;
    for (int i = 0; i < bloque.size(); ++i) lineas.insert(destino + i, bloque[i]);
    return lineas.join('\n');
  };
  // All the phrases in `dice` have to appear in the message, and `alterado` chooses which of the
  // two opening sentences it must start with: incomplete, or not as the program wrote it.
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    std::vector<const char*> dice;
    // Every block is there, but repeated, out of order or holding more than it says.
    bool alterado = false;
  };
  // The cases that change a count leave the rows alone. With "$3" over the two criteria rows the
  // block is one short and the file counts as incomplete; with "$0" over the one telephone row it
  // holds one too many and counts as altered.
  const Caso casos[] = {
      {"cortado dentro de una línea de cuenta",
       hasta(20, 12),
       {"línea (20) está cortada", "faltan los bloques que siguen a «DATOS DE REGISTRO y otros generales»",
        "hasta «CRITERIOS»"}},
      {"cortado dentro de una línea de inserción", hasta(29, 40), {"línea (29) está cortada"}},
      {"cortado al final de una línea del bloque de criterios",
       hasta(85),
       {"el bloque «CRITERIOS» trae 1 de los 2 registros que indica"}},
      {"solo el encabezado", hasta(16), {"faltan todos sus bloques, desde «DATOS DE REGISTRO"}},
      {"solo el encabezado de un respaldo anterior",
       hasta(15) + "#Fecha de llenado: 01/01/2007\r\n",
       {"no trae ningún bloque de datos"}},
      {"un bloque con menos renglones que su cuenta",
       QByteArray(golden).replace("$2 Registros para  CRITERIOS", "$3 Registros para  CRITERIOS"),
       {"el bloque «CRITERIOS» trae 2 de los 3 registros que indica"}},
      {"un bloque que falta en medio", sin(35, 36), {"falta el bloque «1.2 INSUMOS»"}},
      {"un bloque repetido", mueve(35, 36, 37, true), {"el bloque «1.2 INSUMOS» está repetido"}, true},
      {"dos bloques intercambiados",
       mueve(37, 38, 35, false),
       {"fuera de orden: «1.2 INSUMOS» va antes de «1.3 PRODUCTOS"},
       true},
      {"un bloque con más renglones que su cuenta",
       QByteArray(golden).replace("$1 Registros para Tel", "$0 Registros para Tel"),
       {"el bloque «Teléfono» trae más registros (1) de los que indica (0)"},
       true},
  };
  // Another report, of the same establishment but of 2011, is put in the database first. The
  // snapshot then has a row that a refused restore could lose, and because its year differs it
  // does not stand in the way of the golden restore at the end.
  Ejecuta(QStringLiteral(
              "INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES ('otro000000', ?, '2011')"),
          {kNra});
  const QStringList antes = Instantanea();
  const QString ruta = carpeta.Ruta(QStringLiteral("Incompleto.zqv"));
  for (const Caso& c : casos) {
    Escribe(ruta, c.bytes);
    const ResultadoRecuperacion r = Restaura(ruta);
    EXPECT_FALSE(r.completo) << c.nombre;
    EXPECT_TRUE(r.mensaje.startsWith(
        c.alterado ? QStringLiteral("El respaldo no se recuperó porque no está como "
                                    "el programa lo escribió")
                   : QStringLiteral("El respaldo no se recuperó porque está incompleto")))
        << c.nombre << ": " << r.mensaje.toStdString();
    for (const char* d : c.dice)
      EXPECT_TRUE(r.mensaje.contains(QString::fromUtf8(d))) << c.nombre << ": " << r.mensaje.toStdString();
    EXPECT_TRUE(r.mensaje.contains(QStringLiteral("No se modificó la base de datos"))) << c.nombre;
    EXPECT_TRUE(Instantanea() == antes) << c.nombre;
  }
  // The whole file goes in.
  EXPECT_TRUE(Restaura(Golden()).completo);
}

// A report the database holds is never restored over itself: the rows of tables without a key
// would be stored twice.
TEST_F(RecuperaRespaldoTest, UnReporteGuardadoSeDetieneOSeReemplazaSinDuplicar) {
  // The database numbers diagram nodes anew on every insert.
  auto instantanea = [&] {
    QStringList filas = Instantanea();
    for (QString& f : filas)
      if (f.startsWith(QStringLiteral("NODOS|"))) f.remove(6, f.indexOf(u'|', 6) - 5);
    return filas;
  };
  ASSERT_TRUE(Restaura(Golden()).completo);
  const QStringList primero = instantanea();
  // Work done on the stored report since: a row the backup lacks and a changed address.
  Ejecuta(QStringLiteral("INSERT INTO MATPRI (mapri_clve_sis, mapri_clve, mapri_tipo) VALUES (?, 'Z', 'LA')"),
          {kClave});
  Ejecuta(QStringLiteral("UPDATE DIRECCION SET calle = 'Otra' WHERE ident_pgral = ?"), {kNra});
  // The plain snapshot serves here: a restore that stops must not insert nodes again, so even
  // their numbers have to stay the same.
  const QStringList editado = Instantanea();

  const ResultadoRecuperacion detenida = Restaura(Golden());
  EXPECT_FALSE(detenida.completo);
  EXPECT_TRUE(detenida.yaGuardado);
  EXPECT_TRUE(detenida.mensaje.contains(QStringLiteral("ya está en la base de datos")))
      << detenida.mensaje.toStdString();
  EXPECT_TRUE(Instantanea() == editado);

  // The result must equal the first restore, not a mixture: the added material Z has to disappear,
  // the changed street has to come back, and no row may be there twice.
  const ResultadoRecuperacion reemplazo = Restaura(Golden(), SiYaGuardado::Reemplaza);
  ASSERT_TRUE(reemplazo.completo) << reemplazo.mensaje.toStdString();
  EXPECT_EQ(reemplazo.totalErrores, 0);
  EXPECT_TRUE(instantanea() == primero) << Diferencia(primero, instantanea());

  // Another report of the same establishment and year is replaced too: the two would be one.
  Ejecuta(QStringLiteral("UPDATE CTTRACED SET ctcd_clve_sis = 'otra012012'"));
  // The stored report now has another key but the same establishment and year. The restore has to
  // find it by those two and remove its rows; otherwise the tables would hold them under
  // otra012012 beside the new ones.
  Ejecuta(QStringLiteral("UPDATE MOVSCLASIFICA SET ctcd_Clve_Sis = 'otra012012'"));
  ASSERT_TRUE(Restaura(Golden(), SiYaGuardado::Reemplaza).completo);
  EXPECT_TRUE(instantanea() == primero) << Diferencia(primero, instantanea());
}

// A year line changed by hand names a report the file does not hold: the refusal says so, and
// never takes the stored report of the key's year for the other year's.
TEST_F(RecuperaRespaldoTest, UnAnioQueNoConcuerdaConSuClaveSeRechazaDiciendoloAsi) {
  const QString texto = sys::Decodifica_1252(Lee(Golden()));
  // In the first pair only the header's year changes, and the last four digits of the key still
  // say 2012. In the second the key is replaced throughout the file by one ending in 0026, which
  // is read as 2026 and not as year 26, while the header says 2025.
  const std::pair<QString, const char*> casos[] = {
      {QString(texto).replace(QStringLiteral("#Año de reporte: 2012"),
                              QStringLiteral("#Año de reporte: 2011")),
       "su año de reporte (2011) no concuerda con el de su propia clave del sistema (abc1232012, año 2012)"},
      // A key of the years from 2013 on ends in 00 and the year's last two digits.
      {QString(texto)
           .replace(QStringLiteral("abc1232012"), QStringLiteral("abc1230026"))
           .replace(QStringLiteral("#Año de reporte: 2012"), QStringLiteral("#Año de reporte: 2025")),
       "su año de reporte (2025) no concuerda con el de su propia clave del sistema (abc1230026, año 2026)"},
  };
  const QString ruta = carpeta.Ruta(QStringLiteral("OtroAnio.zqv"));
  // The second round runs with the golden report stored. yaGuardado must stay false there too: the
  // fault of the file is told before the database is searched for the report, so the user is not
  // offered a replacement.
  for (bool guardado : {false, true}) {
    if (guardado) {
      ASSERT_TRUE(Restaura(Golden()).completo);
    }
    const QStringList antes = Instantanea();
    for (const auto& [bytes, dice] : casos) {
      Escribe(ruta, sys::Codifica_1252(bytes));
      EncabezadoRespaldo e;
      ASSERT_TRUE(Lee_Encabezado_Respaldo(ruta, &e));
      EXPECT_EQ(Revisa_Encabezado(e), QString::fromUtf8(dice));
      const ResultadoRecuperacion r = Restaura(ruta);
      EXPECT_FALSE(r.completo) << dice;
      EXPECT_FALSE(r.yaGuardado) << dice;
      // Compared whole and not by a phrase, so the reason from Revisa_Encabezado and the text
      // around it must reach the user exactly as they are.
      EXPECT_EQ(r.mensaje, Mensaje_Respaldo_Rechazado(QString::fromUtf8(dice)));
      EXPECT_TRUE(Instantanea() == antes) << dice;
    }
  }
}

TEST_F(RecuperaRespaldoTest, UnRenglonRepetidoEnElArchivoSeGuardaUnaVez) {
  const QString correo = QStringLiteral(
      "Insert Into CORREO_ELECTRONICO(ident_pgral,tipo_persona,tipo_correo_electronico,"
      "direccion_correo) Values('NRA0000000001','M','01','a@b.mx');");
  QString texto = sys::Decodifica_1252(Lee(Golden()));
  // Writes the golden row followed by its copy. These are rows whose repetition has to be noticed
  // by comparing them, and it must not count as an error, unlike the repeated key in
  // RenglonesRechazadosSeCuentanYLaRecuperacionSigue.
  for (int n : {21, 24, 84}) {  // address, telephone, classification
    const QString linea = Linea(n);
    texto.replace(linea + QStringLiteral("\r\n"),
                  linea + QStringLiteral("\r\n") + linea + QStringLiteral("\r\n"));
  }
  // Each block says how many rows it carries, the repeated one among them.
  texto.replace(QStringLiteral("$1 Registros para Dirección"), QStringLiteral("$2 Registros para Dirección"));
  texto.replace(QStringLiteral("$1 Registros para Teléfono"), QStringLiteral("$2 Registros para Teléfono"));
  texto.replace(QStringLiteral("$2 Registros para  CRITERIOS"),
                QStringLiteral("$3 Registros para  CRITERIOS"));
  texto.replace(QStringLiteral("$0 Registros para Correo electrónico\r\n"),
                QStringLiteral("$2 Registros para Correo electrónico\r\n") + correo + QStringLiteral("\r\n") +
                    correo + QStringLiteral("\r\n"));
  const QString ruta = carpeta.Ruta(QStringLiteral("Repetido.zqv"));
  Escribe(ruta, sys::Codifica_1252(texto));
  const ResultadoRecuperacion r = Recupera(ruta);
  ASSERT_TRUE(r.completo) << r.mensaje.toStdString();
  EXPECT_EQ(r.totalErrores, 0);
  for (const char* t : {"DIRECCION", "TELEFONO", "CORREO_ELECTRONICO"})
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)), 1) << t;
  // The golden file has two classification rows; the file read here has three, and the copy adds
  // nothing.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MOVSCLASIFICA")), 2);
}

TEST_F(RecuperaRespaldoTest, CadaRechazoNombraSuProblema) {
  const QByteArray golden = Lee(Golden());
  const QString texto = sys::Decodifica_1252(golden);
  // Takes the UTF-16 units of the text as raw bytes, in the byte order of the machine and two
  // bytes for each unit. The case with a mark puts FF FE in front, the mark of little-endian
  // order, so it fits a little-endian machine.
  const QByteArray utf16(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2);
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    // Separates two moments of refusal. When false, the header reader itself turns the file down;
    // when true, it accepts the file and the reason comes up only in the restore.
    bool encabezadoLegible;  // the header reader takes the file and shows its header
    const char* dice;
  };
  const Caso casos[] = {
      {"vacío", QByteArray(), false, "el archivo está vacío"},
      {"solo LF", QByteArray(golden).replace("\r\n", "\n"), false, "sus líneas terminan solo en LF"},
      {"UTF-16 con marca", "\xFF\xFE" + utf16, false, "está escrito en UTF-16"},
      {"UTF-16 sin marca", utf16, false, "está escrito en UTF-16"},
      {"una línea del encabezado en UTF-8",
       QByteArray(golden).replace("#Nombre com\xFAn: F\xE1"
                                  "brica",
                                  "#Nombre com\xC3\xBAn: F\xC3\xA1"
                                  "brica"),
       false, "está escrito en UTF-8"},
      {"UTF-8 con marca", "\xEF\xBB\xBF" + texto.toUtf8(), false, "está escrito en UTF-8"},
      {"año que no es un año",
       sys::Codifica_1252(QString(texto).replace(QStringLiteral("#Año de reporte: 2012"),
                                                 QStringLiteral("#Año de reporte: abc"))),
       true, "el año de reporte del encabezado («abc») no es un año"},
      {"sin clave", QByteArray(golden).replace("#Clave del sistema: abc1232012\r\n", ""), true,
       "el encabezado no indica la clave del sistema del reporte"},
  };
  const QString ruta = carpeta.Ruta(QStringLiteral("Rechazado.zqv"));
  for (const Caso& c : casos) {
    Escribe(ruta, c.bytes);
    EncabezadoRespaldo e;
    QString error;
    EXPECT_EQ(Lee_Encabezado_Respaldo(ruta, &e, &error), c.encabezadoLegible) << c.nombre;
    if (!c.encabezadoLegible) {
      EXPECT_TRUE(error.contains(QString::fromUtf8(c.dice))) << c.nombre << ": " << error.toStdString();
      // A header that was refused must not be left half filled, or a caller could show the
      // establishment of a file that cannot be restored.
      EXPECT_TRUE(e.nra.isEmpty()) << c.nombre;
    }
    // Called for all the cases, with whatever the header reader left in e. The restore must give
    // the same reason even when e is blank, so it cannot depend on the caller having stopped at
    // the header.
    const ResultadoRecuperacion r = Restaura_Respaldo_Texto(Base(), ruta, e, QString());
    EXPECT_FALSE(r.completo) << c.nombre;
    EXPECT_TRUE(r.mensaje.contains(QString::fromUtf8(c.dice))) << c.nombre << ": " << r.mensaje.toStdString();
    EXPECT_TRUE(r.mensaje.contains(QStringLiteral("No se modificó la base de datos"))) << c.nombre;
    EXPECT_EQ(Renglones(), 0) << c.nombre;
  }
}

// A column name of any length in a refused line is quoted short: the message stays a message, and
// its start still tells which column it is.
TEST_F(RecuperaRespaldoTest, UnNombreLargoSeCitaCortado) {
  // The long name takes the place of codigo_area wherever the file has it, so the statement
  // remains well formed and the unknown column is the only thing wrong. The message must stay
  // under 1000 characters although the name alone has 200000.
  const QString largo = QString(200000, QLatin1Char('X'));
  const QByteArray golden = Lee(Golden());
  const QString ruta = carpeta.Ruta(QStringLiteral("Largo.zqv"));
  Escribe(ruta, QByteArray(golden).replace("codigo_area", largo.toLatin1()));
  EncabezadoRespaldo e;
  ASSERT_TRUE(Lee_Encabezado_Respaldo(ruta, &e));
  const ResultadoRecuperacion r = Restaura_Respaldo_Texto(Base(), ruta, e, QString());
  EXPECT_FALSE(r.completo);
  EXPECT_TRUE(r.mensaje.contains(QStringLiteral("la columna XXXX"))) << r.mensaje.left(300).toStdString();
  EXPECT_TRUE(r.mensaje.contains(QStringLiteral("no existe en la tabla TELEFONO")))
      << r.mensaje.left(300).toStdString();
  EXPECT_LT(r.mensaje.size(), 1000);
  EXPECT_EQ(Renglones(), 0);
}

// Telling a repeated row from a new one keeps a few bytes a row, not the row's text.
TEST_F(RecuperaRespaldoTest, DoscientasMilLineasDeTelefonoNoLlenanLaMemoria) {
  constexpr int kLineas = 200000;
  const QString ruta = Con_Telefonos(kLineas);
  // The peak is reset after the file is written, so that only the restore is measured.
  pruebas::Reinicia_Pico_Memoria();
  const long antes = pruebas::Pico_Memoria_Kb();
  const ResultadoRecuperacion r = Recupera(ruta);
  const long pico = pruebas::Pico_Memoria_Kb() - antes;
  ASSERT_TRUE(r.completo) << r.mensaje.toStdString();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM TELEFONO")), kLineas);
  // 40 MiB over 200000 rows is about 210 bytes a row. The filler of a row alone takes 400 bytes as
  // UTF-16, so keeping the texts of the rows, about 76 MiB of filler in all, would go past the
  // limit.
  EXPECT_LT(pico, 40 * 1024) << "KiB more at the peak";
}

// A database file another program holds, or a full disk, ends the restore whole at once: the
// failure is the file's, never counted against the backup's rows, nothing of the file is kept,
// and once the file is free the same restore stores everything.
TEST_F(RecuperaRespaldoTest, UnArchivoRetenidoOLlenoDetieneLaRecuperacionEntera) {
  const QString ruta = Con_Telefonos(3000);
  // Reads the content by the path of the file and not through Base(), so the comparison is about
  // what the file holds, not about what the open connection still believes.
  const QStringList antes = pruebas::Contenido_Base(carpeta.Ruta_Base());
  {
    // Holds the file from outside for the length of this block. The time limit of 15 seconds shows
    // that the restore gives up at the first failure; waiting again for each of the 3000 rows
    // would take far longer.
    pruebas::OtroPrograma otro(carpeta.Ruta_Base());
    ASSERT_TRUE(otro.Retiene());
    QElapsedTimer reloj;
    reloj.start();
    const ResultadoRecuperacion r = Restaura(ruta);
    EXPECT_LT(reloj.elapsed(), 15000);
    EXPECT_FALSE(r.completo);
    EXPECT_EQ(r.falla, db::FallaArchivo::EnUso) << r.mensaje.toStdString();
    // Rows that could not be stored because the file was held are no errors of the backup, so the
    // error count must stay at zero.
    EXPECT_EQ(r.totalErrores, 0);
    ASSERT_TRUE(otro.Suelta());
  }
  EXPECT_TRUE(pruebas::Contenido_Base(carpeta.Ruta_Base()) == antes);

  const int paginas = Cuenta(QStringLiteral("PRAGMA page_count"));
  // Leaves room for two more pages, which stands for a full disk. Even at the largest page SQLite
  // allows, 65536 bytes, that is 131072 bytes, while the filler of the 3000 rows alone takes
  // 600000, so the limit is reached partway through the replay.
  Base().ConexionSql()->Ejecuta(QStringLiteral("PRAGMA max_page_count = %1").arg(paginas + 2));
  const ResultadoRecuperacion lleno = Restaura(ruta);
  EXPECT_FALSE(lleno.completo);
  EXPECT_EQ(lleno.falla, db::FallaArchivo::Lleno) << lleno.mensaje.toStdString();
  EXPECT_EQ(lleno.totalErrores, 0);
  // The limit belongs to the connection, which the rest of the test goes on using, so it has to be
  // lifted before the restore that must succeed.
  Base().ConexionSql()->Ejecuta(QStringLiteral("PRAGMA max_page_count = 1073741823"));
  EXPECT_TRUE(pruebas::Contenido_Base(carpeta.Ruta_Base()) == antes);

  const ResultadoRecuperacion r = Restaura(ruta);
  ASSERT_TRUE(r.completo) << r.mensaje.toStdString();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM CTTRACED")), 1);
}

TEST_F(RecuperaRespaldoTest, NumerosDeOtrosEstablecimientosSeRecuperan) {
  // The generator a waste handler serves, whoever contaminated a treated soil and the previous
  // NRA of the establishment are other parties' numbers, not the report's.
  const QString anterior =
      Variante(29, QString(Linea(29)).replace(QStringLiteral("NULL,NULL,'LAU-1'"),
                                              QStringLiteral("NULL,'NRA0000000007','LAU-1'")));
  QStringList lineas = sys::Decodifica_1252(Lee(anterior)).split(QStringLiteral("\r\n"));
  lineas.insert(33, QStringLiteral("Insert Into MANRP(manr_clve_sis,manr_empr_moma,manr_clve,manr_nra) "
                                   "Values('abc1232012','COP',1,'NRA0000000007');"));
  lineas.insert(34, QStringLiteral("Insert Into TRATSUELO(trat_clve_sis,trat_clve,trat_nra) "
                                   "Values('abc1232012',1,'NRA0000000008');"));
  Escribe(anterior, sys::Codifica_1252(lineas.join(QStringLiteral("\r\n"))));
  const ResultadoRecuperacion r = Recupera(anterior);
  ASSERT_TRUE(r.completo) << r.mensaje.toStdString();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM CTTRACED WHERE ctcd_anra = 'NRA0000000007'")), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MANRP WHERE manr_nra = 'NRA0000000007'")), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM TRATSUELO WHERE trat_nra = 'NRA0000000008'")), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM ESTABLE")), 1);
}

TEST_F(RecuperaRespaldoTest, RenglonesRechazadosSeCuentanYLaRecuperacionSigue) {
  // A row whose key repeats another's and a text where the column wants a number.
  QStringList log;
  const QString ruta = Variante(
      33,
      QStringLiteral("Insert Into DIAGRAMA(diag_clve_sis,diag_clve,diag_num) Values('abc1232012','x',2);"),
      true);
  QStringList lineas = sys::Decodifica_1252(Lee(ruta)).split(QStringLiteral("\r\n"));
  lineas.insert(30, Linea(30));
  Escribe(ruta, sys::Codifica_1252(lineas.join(QStringLiteral("\r\n"))));
  const ResultadoRecuperacion r = Recupera(ruta, &log);
  ASSERT_TRUE(r.completo) << r.mensaje.toStdString();
  EXPECT_EQ(r.errores[ErrDuplicidad], 1);
  EXPECT_EQ(r.errores[ErrTipoDato], 1);
  EXPECT_TRUE(log.filter(QStringLiteral("Línea 31:")).size() == 1) << log.join(u'\n').toStdString();
  EXPECT_TRUE(log.filter(QStringLiteral("Línea 34:")).size() == 1) << log.join(u'\n').toStdString();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM ESTABLE")), 1);
}

TEST_F(RecuperaRespaldoTest, UnaRecuperacionInterrumpidaNoDejaNada) {
  AvisosRecuperacion avisos;
  int vistos = 0;
  // Throws from inside the replay at the fifth "Insertando" message, when earlier insertions have
  // already been announced. The exception has to pass through to the caller and the rows before it
  // must be undone, as the count of zero shows.
  avisos.linea = [&](const QString& t) {
    if (t.startsWith(QStringLiteral("Insertando")) && ++vistos == 5) throw std::runtime_error("interrumpida");
  };
  EncabezadoRespaldo e;
  ASSERT_TRUE(Lee_Encabezado_Respaldo(Golden(), &e));
  RecuperaRespaldo r(Base(), avisos);
  EXPECT_THROW(r.Recupera_Respaldo_Texto(Golden(), e, 0, QString()), std::runtime_error);
  EXPECT_EQ(Renglones(), 0);
}

// The restore as the window runs it: the replay, the clean-ups, the units and the activity.
TEST_F(RecuperaRespaldoTest, UnaFallaEnCualquierPasoDejaLaBaseComoEstaba) {
  // A backup whose rows give every step something to do: an address without postal code, an
  // invalid D&B number, a telephone of an old kind, an input in tons, and an establishment of a
  // twelve-character NRA with its activity class.
  QString texto = sys::Decodifica_1252(Lee(Golden()))
                      .replace(QStringLiteral("NRA0000000001"), QStringLiteral("NRA000000001"))
                      .replace(QStringLiteral("'Fábrica O''Brien',NULL,NULL,NULL,"),
                               QStringLiteral("'Fábrica O''Brien',NULL,NULL,'C12',"));
  // The count goes from 0 to 1 together with the new row, because this test uses the whole
  // restore, which refuses a block holding more rows than it says.
  texto.replace(
      QStringLiteral("\r\n$0 Registros para 1.2 INSUMOS\r\n"),
      QStringLiteral("\r\n$1 Registros para 1.2 INSUMOS\r\nInsert Into MATPRI(mapri_clve_sis,"
                     "mapri_clve,mapri_tipo,mapri_cant,mapri_unid) Values('abc1232012','A','LA',1.5,'3');"
                     "\r\n"));
  const QString ruta = carpeta.Ruta(QStringLiteral("Completo.zqv"));
  Escribe(ruta, sys::Codifica_1252(texto));

  struct Caso {
    const char* disparador;
    const char* paso;
  };
  // A trigger makes one particular change fail: the deletion of the address or of the telephone,
  // the marking of the D&B number, the conversion of the unit, or the storing of the activity. The
  // message has to contain the word for the step in which that change is made.
  const Caso casos[] = {
      {"BEFORE DELETE ON DIRECCION", "depuración"},
      {"BEFORE UPDATE OF esta_dnb ON ESTABLE", "depuración"},
      {"BEFORE DELETE ON TELEFONO", "depuración"},
      {"BEFORE UPDATE OF mapri_unid ON MATPRI", "unidades"},
      {"BEFORE UPDATE OF esta_ca ON ESTABLE", "actividad"},
  };
  auto& g = core::G();
  for (const Caso& c : casos) {
    // RAISE(ABORT) makes the statement that fired the trigger fail and undoes only that statement.
    // The replay and the steps already done must therefore be taken back by the restore itself.
    Ejecuta(
        QStringLiteral("CREATE TRIGGER falla_inyectada %1 BEGIN SELECT RAISE(ABORT, 'falla inyectada'); END")
            .arg(QLatin1String(c.disparador)));
    const QStringList antes = Instantanea();
    // The activity is held in memory, where undoing the database does not reach. A known value
    // beforehand shows that a failed restore leaves it alone too.
    g.gsActividad = QStringLiteral("previa");
    const ResultadoRecuperacion r = Restaura(ruta);
    EXPECT_FALSE(r.completo) << c.disparador;
    EXPECT_TRUE(r.mensaje.contains(QString::fromUtf8(c.paso))) << r.mensaje.toStdString();
    EXPECT_TRUE(r.mensaje.contains(QStringLiteral("No se modificó la base de datos")))
        << r.mensaje.toStdString();
    EXPECT_EQ(Instantanea(), antes) << c.disparador;
    EXPECT_EQ(g.gsActividad, QStringLiteral("previa")) << c.disparador;
    // Removed before the next case, so that the steps before the next failure run undisturbed.
    Ejecuta(QStringLiteral("DROP TRIGGER falla_inyectada"));
  }

  // Without a failure every step leaves its mark, in one go.
  const ResultadoRecuperacion r = Restaura(ruta);
  ASSERT_TRUE(r.completo) << r.mensaje.toStdString();
  // Without a trigger the same rows are deleted or changed: the address and the telephone are
  // gone, the D&B number is marked, and 1.5 of unit 3 has become 1500 of unit 2.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM DIRECCION")), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM TELEFONO")), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM ESTABLE WHERE esta_dnb = 'NA' AND esta_ca = 'C12'")),
            1);
  EXPECT_EQ(
      Cuenta(QStringLiteral("SELECT COUNT(*) FROM MATPRI WHERE mapri_cant = 1500 AND mapri_unid = '2'")), 1);
  EXPECT_EQ(g.gsActividad, QStringLiteral("C12"));
}

TEST_F(RecuperaRespaldoTest, UnaRecuperacionMuertaEnCualquierPasoNoDejaNada) {
  const QStringList antes = Instantanea();
  const QString base = carpeta.Ruta_Base();
  // The steps let window events run after the replay and after each clean-up; the last time is
  // right before the whole restore is kept.
  auto restauraYMuere = [&](int muerte) {
    // The child works on a connection of its own, as a second run of the program would.
    db::Workspace espacio;
    core::G().gdbBase = espacio.OpenDatabase(base);
    AvisosRecuperacion avisos;
    int vez = 0;
    avisos.eventos = [&] {
      // SIGKILL cannot be caught, so no destructor and no orderly undoing runs. What the file
      // holds afterwards depends only on what was already committed and on the recovery SQLite
      // makes at the next access.
      if (++vez == muerte) std::raise(SIGKILL);
    };
    EncabezadoRespaldo e;
    Lee_Encabezado_Respaldo(Golden(), &e);
    Restaura_Respaldo_Texto(core::G().gdbBase, Golden(), e, QString(), avisos);
    // Reached only if the callback ran fewer times than `muerte`. The child then ends normally,
    // and the expectation of a killed process fails instead of passing without a death.
    std::exit(0);
  };
  for (int muerte = 1; muerte <= 4; ++muerte) {
    EXPECT_EXIT(restauraYMuere(muerte), ::testing::KilledBySignal(SIGKILL), "") << muerte;
    EXPECT_EQ(Instantanea(), antes) << muerte;
  }
}

TEST_F(RecuperaRespaldoTest, AniosDeGeneracionSeSumanEnKilogramos) {
  const QString base = QStringLiteral(
      "Insert Into ANIOGEN(agen_clve_sis,agen_clve_gmrp,agen_clve_trrp,agen_anio,agen_cant,agen_unid) "
      "Values('abc1232012',1,0,%1,%2,'%3');");
  // 1.5 of unit 3 is 1500 of unit 2. With 500 added once, because the second row of 500 is
  // identical, the year 2010 must come to 2000.
  QString ruta = Variante(33, base.arg(2010).arg(QStringLiteral("1.5")).arg(3), true);
  QStringList lineas = sys::Decodifica_1252(Lee(ruta)).split(QStringLiteral("\r\n"));
  lineas.insert(33, base.arg(2010).arg(500).arg(2));
  lineas.insert(34, base.arg(2010).arg(500).arg(2));  // identical rows count once
  lineas.insert(35, base.arg(0).arg(7).arg(2));       // year 0 goes
  lineas.insert(36, base.arg(2009).arg(3).arg(8));
  lineas.insert(37, base.arg(2009).arg(4).arg(2));  // same year, another unit: refused by the key
  // A quantity nobody typed stays unanswered, and adds nothing to one that was.
  lineas.insert(38, base.arg(2011).arg(QStringLiteral("NULL")).arg(2));
  lineas.insert(39, base.arg(2008).arg(QStringLiteral("NULL")).arg(2));
  lineas.insert(40, base.arg(2008).arg(5).arg(2));
  Escribe(ruta, sys::Codifica_1252(lineas.join(QStringLiteral("\r\n"))));
  const ResultadoRecuperacion r = Recupera(ruta);
  ASSERT_TRUE(r.completo) << r.mensaje.toStdString();
  // One row remains for each of 2008, 2009, 2010 and 2011; year 0 is dropped. In 2009 the quantity
  // in unit 8 is not added to the one in unit 2, so the second row is refused and makes the single
  // ErrDuplicidad checked at the end.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM ANIOGEN")), 4);
  EXPECT_EQ(
      Cuenta(QStringLiteral("SELECT COUNT(*) FROM ANIOGEN WHERE agen_anio = 2011 AND agen_cant IS NULL")), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM ANIOGEN WHERE agen_anio = 2008 AND agen_cant = 5")),
            1);
  db::Recordset rs = Base().OpenRecordset(
      QStringLiteral("SELECT agen_cant, agen_unid FROM ANIOGEN WHERE agen_anio = 2010"), db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  EXPECT_DOUBLE_EQ(rs.Fields(0).Value().toDouble(), 2000);
  EXPECT_EQ(rs.Fields(1).Value().toString(), u"2");
  EXPECT_EQ(r.errores[ErrDuplicidad], 1);
}

// ------------------------------------------------------------------- clean-ups and units

TEST_F(RecuperaRespaldoTest, LimpiezasYUnidadesSoloTocanElReporteRecuperado) {
  const QString otra = QStringLiteral("zzz9992012"), otroNra = QStringLiteral("NRA0000000009");
  // Gives two reports the same rows, so that a clean-up or conversion that forgot to filter by key
  // would change the other one as well and be noticed.
  for (const QString& c : {kClave, otra}) {
    Ejecuta(
        QStringLiteral("INSERT INTO MATPRI (mapri_clve_sis, mapri_clve, mapri_tipo, mapri_cant, mapri_unid) "
                       "VALUES (?, 'A', 'LA', 1.5, '3')"),
        {c});
    Ejecuta(
        QStringLiteral("INSERT INTO MATPRI (mapri_clve_sis, mapri_clve, mapri_tipo, mapri_cant, mapri_unid) "
                       "VALUES (?, 'B', 'LA', 9, '31')"),
        {c});
    Ejecuta(
        QStringLiteral("INSERT INTO MATPRI (mapri_clve_sis, mapri_clve, mapri_tipo, mapri_cant, mapri_unid) "
                       "VALUES (?, 'C', 'LA', 5, '50')"),
        {c});
    Ejecuta(QStringLiteral("INSERT INTO OBACLASUG (obco_clve_sis, obco_obs_acla) VALUES (?, ?)"),
            {c, QString(1501, u'x')});
    Ejecuta(QStringLiteral("INSERT INTO CONENER (coen_clve_sis, coen_clve, coen_arco, coen_cant, coen_unid) "
                           "VALUES (?, 'G', 'PP', 2, '46')"),
            {c});
  }
  for (const QString& n : {kNra, otroNra})
    Ejecuta(
        QStringLiteral("INSERT INTO TELEFONO (ident_pgral, tipo_persona, tipo_telefono, numero, ctcd_anio) "
                       "VALUES (?, 'M', '02', '1', '2012')"),
        {n});
  // The clean-ups run before the conversion, both on the same key. Telephones are found by the NRA
  // instead, which is why the rows of the other establishment differ from these only in that
  // value.
  Depura_Datos_Recuperados(Base(), kClave, kNra, 2012);
  Normaliza_Unidades_Reporte(Base(), kClave);

  auto cantidad = [&](const QString& c, const char* clave) {
    db::Recordset rs = Base().OpenRecordset(
        QStringLiteral(
            "SELECT mapri_cant, mapri_unid FROM MATPRI WHERE mapri_clve_sis = ? AND mapri_clve = ?"),
        {c, QString::fromLatin1(clave)}, db::dbOpenSnapshot);
    // A deleted row gives no text at all, which tells it apart from a row that is still there with
    // some quantity and unit.
    return rs.Eof() ? QString() : rs.Fields(0).Value().toString() + u' ' + rs.Fields(1).Value().toString();
  };
  // The conversions run in both directions: 1.5 of unit 3 becomes 1500, and 9 of unit 31 becomes
  // 0.009, both in unit 2. Material C, with unit 50, is not converted but deleted. In CONENER 2 of
  // unit 46 becomes 2000000 of unit 8.
  EXPECT_EQ(cantidad(kClave, "A"), u"1500 2");
  EXPECT_EQ(cantidad(kClave, "B"), u"0.009 2");
  EXPECT_EQ(cantidad(kClave, "C"), QString());
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM OBACLASUG WHERE obco_clve_sis = ?"), {kClave}), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM TELEFONO WHERE ident_pgral = ?"), {kNra}), 0);
  EXPECT_EQ(
      Cuenta(QStringLiteral("SELECT COUNT(*) FROM CONENER WHERE coen_clve_sis = ? AND coen_unid = '8' AND "
                            "coen_cant = 2000000"),
             {kClave}),
      1);
  // The other report keeps everything as it was.
  EXPECT_EQ(cantidad(otra, "A"), u"1.5 3");
  EXPECT_EQ(cantidad(otra, "B"), u"9 31");
  EXPECT_EQ(cantidad(otra, "C"), u"5 50");
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM OBACLASUG WHERE obco_clve_sis = ?"), {otra}), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM TELEFONO WHERE ident_pgral = ?"), {otroNra}), 1);
  EXPECT_EQ(
      Cuenta(QStringLiteral("SELECT COUNT(*) FROM CONENER WHERE coen_clve_sis = ? AND coen_unid = '46'"),
             {otra}),
      1);
}

TEST_F(RecuperaRespaldoTest, MaterialesSinSusSustanciasSeBorran) {
  // Materials of tables 5.1, 5.4.1 and 5.4.2: kept with a substance of their number (and
  // category), deleted without one; another report's are not looked at.
  const QString otra = QStringLiteral("zzz9992012");
  // ?1 stands for the key wherever it appears, so one bound value fills a statement of several
  // rows. Material 3 is the telling one: a substance carries its number, but under category C
  // while the material is of category B, so it does not save it.
  for (const char* sql :
       {"INSERT INTO INSUZOLP (insu_clve_sis, insu_clve, insu_tima) VALUES (?1, 1, 'A'), (?1, 2, 'A'), (?1, "
        "3, 'B')",
        "INSERT INTO IDENSUST (idsu_clve_sis, idsu_clve_insu, idsu_clve_tima, idsu_cas) VALUES (?1, 1, 'A', "
        "'71-43-2'), (?1, 3, 'C', '71-43-2')",
        "INSERT INTO ACPRCTCN (apcc_clve_sis, apcc_clve) VALUES (?1, 1), (?1, 2)",
        "INSERT INTO PREVSUST (prev_clve_sis, prev_clve_apcc, prev_cas) VALUES (?1, 2, '71-43-2')",
        "INSERT INTO DISPSUST (disu_clve_sis, disu_clve, disu_tipo) VALUES (?1, 1, 'D'), (?1, 2, 'D')",
        "INSERT INTO DIFINSUS (difi_clve_sis, difi_clve_disu, difi_tipo_disu, difi_cas) VALUES (?1, 1, 'D', "
        "'71-43-2')"})
    for (const QString& c : {kClave, otra}) Ejecuta(QString::fromUtf8(sql), {c});
  Depura_Datos_Recuperados(Base(), kClave, kNra, 2012);
  // Returns the keys that are left as one text, "1,2,3" for three rows. The queries sort by the
  // key, so the expected text does not depend on the order of storage.
  auto claves = [&](const char* sql, const QString& c) {
    QStringList r;
    for (db::Recordset rs = Base().OpenRecordset(QString::fromUtf8(sql), {c}, db::dbOpenSnapshot); !rs.Eof();
         rs.MoveNext())
      r << rs.Fields(0).Value().toString();
    return r.join(u',');
  };
  EXPECT_EQ(claves("SELECT insu_clve FROM INSUZOLP WHERE insu_clve_sis = ? ORDER BY 1", kClave), u"1");
  EXPECT_EQ(claves("SELECT apcc_clve FROM ACPRCTCN WHERE apcc_clve_sis = ? ORDER BY 1", kClave), u"2");
  EXPECT_EQ(claves("SELECT disu_clve FROM DISPSUST WHERE disu_clve_sis = ? ORDER BY 1", kClave), u"1");
  EXPECT_EQ(claves("SELECT insu_clve FROM INSUZOLP WHERE insu_clve_sis = ? ORDER BY 1", otra), u"1,2,3");
}

}  // namespace
}  // namespace zqv::backup

namespace zqv::backup {
namespace {

TEST(DescomprimeZip, ExtraeDentroDeLaCarpetaYRechazaRutasDeFuera) {
  QTemporaryDir dir;
  // The target is a folder inside the temporary one. An entry named ../fuera.txt would then land
  // in the temporary folder itself, where the check below can see it and from where it is removed
  // with the rest.
  const QString carpeta = dir.filePath(QStringLiteral("Temporal"));
  QDir().mkpath(carpeta);
  QString error;
  ASSERT_TRUE(
      Descomprime_Zip(QStringLiteral(ZQV_SOURCE_DIR "/tests/backup/datos/anterior.zip"), carpeta, &error))
      << error.toStdString();
  QFile base(carpeta + QStringLiteral("/Dbzolp.accdb"));
  ASSERT_TRUE(base.open(QIODevice::ReadOnly));
  // Compares the whole content, 20 bytes repeated 50 times, so 1000 bytes, and not only that the
  // file exists.
  EXPECT_EQ(base.readAll(), QByteArray("contenido de prueba ").repeated(50));
  EXPECT_TRUE(QFile::exists(carpeta + QStringLiteral("/sub/nota.txt")));

  EXPECT_FALSE(
      Descomprime_Zip(QStringLiteral(ZQV_SOURCE_DIR "/tests/backup/datos/escapa.zip"), carpeta, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("../fuera.txt"))) << error.toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("fuera.txt"))));

  // A file that is no archive, and one cut short.
  QFile roto(dir.filePath(QStringLiteral("roto.zip")));
  ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
  QFile bueno(QStringLiteral(ZQV_SOURCE_DIR "/tests/backup/datos/anterior.zip"));
  ASSERT_TRUE(bueno.open(QIODevice::ReadOnly));
  QByteArray bytes = bueno.readAll();
  // Changes the bits of a single byte and leaves the length as it was; an exclusive or with 0x55
  // gives a different byte whatever was there. The archive has to be refused for its content,
  // since its size gives no hint.
  bytes[50] = char(bytes[50] ^ 0x55);
  roto.write(bytes);
  roto.close();
  EXPECT_FALSE(Descomprime_Zip(roto.fileName(), carpeta, &error));
  // The golden backup is plain text and serves as the file that is no archive.
  EXPECT_FALSE(Descomprime_Zip(Golden(), carpeta, &error));
}

TEST(DescomprimeZip, UnArchivoQueSeExpandiriaAGigabytesSeRechazaSinEscribirNada) {
  QTemporaryDir dir;
  const QString carpeta = dir.filePath(QStringLiteral("Temporal"));
  QDir().mkpath(carpeta);
  QFile bomba(dir.filePath(QStringLiteral("respaldo.zip")));
  ASSERT_TRUE(bomba.open(QIODevice::WriteOnly));
  // 103 parts of 40 MiB each come to 4120 MiB, which is about 4.3 GB.
  bomba.write(pruebas::Bomba_Zip(103, 40u << 20));  // some 45 KB claiming 4.3 GB
  bomba.close();
  pruebas::Reinicia_Pico_Memoria();
  const long antes = pruebas::Pico_Memoria_Kb();
  QString error;
  EXPECT_FALSE(Descomprime_Zip(bomba.fileName(), carpeta, &error));
  // The limit of 16 MiB is below the 40 MiB of one single part, so the refusal has to come before
  // even the first part is expanded in memory.
  EXPECT_LT(pruebas::Pico_Memoria_Kb() - antes, 16 * 1024) << "KiB more at the peak";
  EXPECT_TRUE(error.contains(QStringLiteral("parte0"))) << error.toStdString();
  // Nothing may be left in the folder, not even the beginning of the part that the message names.
  EXPECT_TRUE(QDir(carpeta).isEmpty());
}

}  // namespace
}  // namespace zqv::backup
