#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <functional>

#include "backup/RecuperaRespaldo.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "report/CriteriosEntrega.h"
#include "report/OficioEntrega.h"
#include "report/ui/fmeReporteOficioWord.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/DiscoPequeno.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::report {
namespace {

const QString kClave = QStringLiteral("abcdef0015");
const QString kNra = QStringLiteral("ABC01001111A");
const QString kBase = kNra + QStringLiteral("_2015");

class fmeReporteOficioWordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    ASSERT_TRUE(destino.isValid());
    // An untouched copy of the default database, for restoring the delivered backup into.
    vacia = carpeta.Ruta(QStringLiteral("Vacia.accdb"));
    ASSERT_TRUE(QFile::copy(carpeta.Ruta_Base(), vacia));
    core::Reinicia_Globales();
    auto& g = core::G();
    g.gdbBase = db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    g.gsReporte = {kClave, kNra};
    g.gnAnioReporte = 2015;
    g.gsJurisdiccion = QStringLiteral("F");
    Fija_Reloj_Oficio([] { return QDate(2015, 3, 5); });
    Ejecuta(
        "INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio, ctcd_legal) VALUES (?, ?, '2015', 'Ana "
        "Ruiz')",
        {kClave, kNra});
    Ejecuta(
        "INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc, esta_fiop) VALUES (?, '2015', 'Planta', "
        "'1/1/2016')",
        {kNra});
    Ejecuta(
        "INSERT INTO DIRECCION (ident_pgral, tipo_persona, calle, ctcd_anio) VALUES (?, 'M', 'Juárez', "
        "'2015')",
        {kNra});
    Ejecuta(
        "INSERT INTO TELEFONO (ident_pgral, tipo_persona, tipo_telefono, numero, ctcd_anio) "
        "VALUES (?, 'M', '01', '555', '2015')",
        {kNra});
    Ejecuta(
        "INSERT INTO CORREO_ELECTRONICO (ident_pgral, tipo_persona, direccion_correo, ctcd_anio) "
        "VALUES (?, 'M', 'a@b.mx', '2015')",
        {kNra});
    Ejecuta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit) VALUES (?, 12)", {kClave});
    ui.ToleraMensajes(true);
    forma = new fmeReporteOficioWord();
    forma->Show();
  }
  void TearDown() override {
    if (forma && forma->Cargada()) forma->Unload();
    delete forma.data();
    Fija_Reloj_Oficio({});
    core::G().gdbBase.Close();
    core::Reinicia_Globales();
  }

  void Ejecuta(const char* sql, const QVariantList& v = {}) {
    core::G().gdbBase.Execute(QString::fromUtf8(sql), v, db::dbFailOnError);
  }
  void Diagrama(int clave, int numero, const QString& archivo) {
    Ejecuta(
        "INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_num, diag_nomb, diag_nom_arch) VALUES (?, ?, "
        "?, ?, ?)",
        {kClave, clave, numero, QStringLiteral("Diagrama %1").arg(numero), archivo});
    // A connector whose text tells the pictures apart (the editor drops diagrams with nothing).
    Ejecuta(
        "INSERT INTO NODOS (nodo_clve_sis, nodo_diag, nodo_tag, nodo_Text, nodo_Left, nodo_Top, nodo_Width, "
        "nodo_Height, nodo_Hidden) VALUES (?, ?, 'Conector', ?, 500, 500, 2000, 800, 0)",
        {kClave, clave, QStringLiteral("Marca%1").arg(numero)});
  }
  QByteArray Lee(const QString& ruta) const {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void Elige_Carpeta() {
    ui.EsperaRuta(QDir(destino.path()).filePath(kBase + QStringLiteral(".zqv")));
    ASSERT_TRUE(forma->Selecciona_Ruta_Archivos());
  }
  QStringList Entregados() const { return QDir(destino.path()).entryList(QDir::Files, QDir::Name); }
  QStringList Textos() const { return ui.TextosDeMensajes(); }
  // The criteria outcomes stored for the report.
  QStringList Criterios() const {
    QStringList filas;
    auto rs = core::G().gdbBase.OpenRecordset(
        QStringLiteral(
            "SELECT crte_id_crit, ctre_ok FROM CRITREPORT WHERE ctre_clve_sis = ? ORDER BY crte_id_crit"),
        {kClave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
      filas << rs.Fields(0).Value().toString() + QLatin1Char('=') + rs.Fields(1).Value().toString();
    return filas;
  }

  pruebas::CarpetaAplicacionTemporal carpeta;
  pruebas::ServicioUIGuionado ui;
  QTemporaryDir destino;
  QString vacia;
  QPointer<fmeReporteOficioWord> forma;
};

TEST_F(fmeReporteOficioWordTest, SinRutaNiContactoNoSeGeneraNada) {
  EXPECT_FALSE(forma->Genera_Archivos_Tramite());
  EXPECT_EQ(ui.Mensajes().back().titulo, QStringLiteral("Para continuar seleccione una ruta"));
  Ejecuta("DELETE FROM CORREO_ELECTRONICO");
  Elige_Carpeta();
  EXPECT_FALSE(forma->Genera_Archivos_Tramite());
  EXPECT_TRUE(ui.Mensajes().back().texto.contains(QStringLiteral("correo electrónico")));
  EXPECT_TRUE(forma->imgComando[1]->isEnabled());
  EXPECT_TRUE(Entregados().isEmpty());
}

TEST_F(fmeReporteOficioWordTest, LaCarpetaDeLaAplicacionSeRechazaYElDialogoVuelve) {
  ui.EsperaRuta(carpeta.Ruta(kBase + QStringLiteral(".zqv")));
  ui.EsperaRuta(QString());
  EXPECT_FALSE(forma->Selecciona_Ruta_Archivos());
  EXPECT_EQ(ui.Mensajes().back().texto, QStringLiteral("Seleccione otra ruta para sus archivos"));
  EXPECT_EQ(ui.Mensajes().back().titulo, QStringLiteral("Ruta no valida"));
  EXPECT_EQ(forma->txtRutaArchivos->Text(), QStringLiteral("Seleccione una ruta válida..."));
  EXPECT_FALSE(forma->RutaValida());
  Elige_Carpeta();
  EXPECT_EQ(forma->txtRutaArchivos->Text(), QDir::toNativeSeparators(destino.path()));
  EXPECT_EQ(core::G().gsNombreArchivosTramite, kBase);
}

TEST_F(fmeReporteOficioWordTest, SinCasillasSoloElRespaldo) {
  forma->imgReporteWord->Click();
  forma->imgWord->Click();
  EXPECT_EQ(forma->chkReporte->Value(), 0);
  EXPECT_FALSE(forma->imgWord->isVisible());
  forma->chkZQV->SetValue(0);
  Elige_Carpeta();
  EXPECT_TRUE(forma->Genera_Archivos_Tramite()) << forma->Fallidos().join('\n').toStdString();
  EXPECT_EQ(Entregados(), QStringList{kBase + QStringLiteral(".zqv")});
  EXPECT_EQ(ui.DocumentosAbiertos().back(), destino.path());
  EXPECT_FALSE(forma->imgComando[1]->isEnabled());
  EXPECT_FALSE(QFile::exists(carpeta.Ruta(QStringLiteral("Respaldo.zqv"))));
}

TEST_F(fmeReporteOficioWordTest, EntregaCompletaQueSeRecuperaIgual) {
  // The editor walks its diagrams by key, which here is the reverse of their numbers.
  Diagrama(1, 2, QStringLiteral("segundo.svg"));
  Diagrama(2, 1, QStringLiteral("primero.svg"));
  Elige_Carpeta();
  EXPECT_TRUE(forma->Genera_Archivos_Tramite()) << forma->Fallidos().join('\n').toStdString();
  EXPECT_EQ(Entregados(), QStringList({kBase + QStringLiteral(".htm"), kBase + QStringLiteral(".zqv"),
                                       QStringLiteral("Oficio_") + kBase + QStringLiteral(".htm")}));
  const QByteArray primero = Lee(carpeta.Ruta(QStringLiteral("primero.svg")));
  const QByteArray segundo = Lee(carpeta.Ruta(QStringLiteral("segundo.svg")));
  EXPECT_TRUE(primero.contains("Marca1") && !primero.contains("Marca2"));
  EXPECT_TRUE(segundo.contains("Marca2") && !segundo.contains("Marca1"));
  EXPECT_FALSE(QFile::exists(carpeta.Ruta(QStringLiteral("pagina.htm"))));
  EXPECT_FALSE(QFile::exists(carpeta.Ruta(QStringLiteral("Oficio.htm"))));
  EXPECT_FALSE(core::G().gbRegeneraDiagramas);
  EXPECT_EQ(ui.Mensajes().back().titulo, QStringLiteral("Archivos para el trámite"));

  // Criterion 12 fails (operation starts after the report year) and the backup carries it.
  db::Database vaciaBase = db::Workspace::Default().OpenDatabase(vacia);
  const QString zqv = QDir(destino.path()).filePath(kBase + QStringLiteral(".zqv"));
  backup::EncabezadoRespaldo e;
  ASSERT_TRUE(backup::Lee_Encabezado_Respaldo(zqv, &e));
  backup::RecuperaRespaldo r(vaciaBase);
  const backup::ResultadoRecuperacion res = r.Recupera_Respaldo_Texto(zqv, e, 0, QString());
  EXPECT_EQ(res.totalErrores, 0);
  for (const char* t :
       {"CTTRACED", "ESTABLE", "DIRECCION", "TELEFONO", "CORREO_ELECTRONICO", "DIAGRAMA", "CRITREPORT"}) {
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t);
    auto a = core::G().gdbBase.OpenRecordset(sql, db::dbOpenSnapshot);
    auto b = vaciaBase.OpenRecordset(sql, db::dbOpenSnapshot);
    EXPECT_EQ(a.Fields(0).Value().toInt(), b.Fields(0).Value().toInt()) << t;
  }
  auto crit = vaciaBase.OpenRecordset(
      QStringLiteral("SELECT ctre_ok FROM CRITREPORT WHERE crte_id_crit = 12"), db::dbOpenSnapshot);
  ASSERT_FALSE(crit.Eof());
  EXPECT_EQ(crit.Fields(0).Value().toString(), QStringLiteral("0"));
  vaciaBase.Close();
}

// The delivered report, moved to a folder of another machine, still finds every picture it shows:
// the logo, the check marks that say which sections carry data, and each diagram.
TEST_F(fmeReporteOficioWordTest, ElReporteEntregadoMuestraSusImagenesEnCualquierCarpeta) {
  Diagrama(1, 1, QStringLiteral("primero.svg"));
  Elige_Carpeta();
  EXPECT_TRUE(forma->Genera_Archivos_Tramite()) << forma->Fallidos().join('\n').toStdString();
  QTemporaryDir otra;
  const QString copia = QDir(otra.path()).filePath(QStringLiteral("reporte.htm"));
  ASSERT_TRUE(QFile::copy(QDir(destino.path()).filePath(kBase + QStringLiteral(".htm")), copia));
  const QString texto = QString::fromLatin1(Lee(copia));
  static const QRegularExpression kSrc(QStringLiteral("src=['\"]([^'\"]*)['\"]"));
  int imagenes = 0;
  bool diagrama = false;
  for (auto it = kSrc.globalMatch(texto); it.hasNext();) {
    const QString src = it.next().captured(1);
    ++imagenes;
    SCOPED_TRACE(src.left(80).toStdString());
    QByteArray datos;
    if (src.startsWith(QLatin1String("data:"))) {
      datos = QByteArray::fromBase64(src.section(QLatin1Char(','), 1).toLatin1());
    } else {
      // Anything else must resolve beside the copy, never into the application folder.
      const QUrl url = QUrl::fromLocalFile(copia).resolved(QUrl(src));
      ASSERT_TRUE(url.isLocalFile());
      EXPECT_FALSE(url.toLocalFile().startsWith(carpeta.Ruta()));
      datos = Lee(url.toLocalFile());
    }
    EXPECT_FALSE(datos.isEmpty());
    diagrama |= datos.contains("Marca1");
  }
  // The logo, the legend's mark, one mark per section and the diagram.
  EXPECT_GE(imagenes, 8);
  EXPECT_TRUE(diagrama);
}

// Every row of every table but the criteria outcomes, which the delivery records on purpose.
QStringList Contenido_Base() {
  QStringList filas;
  db::Database& base = core::G().gdbBase;
  QStringList tablas;
  {
    auto rs =
        base.OpenRecordset(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                                          "LIKE 'sqlite_%' AND name <> 'CRITREPORT' ORDER BY name"),
                           db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) tablas << rs.Fields(0).Value().toString();
  }
  for (const QString& t : tablas) {
    auto rs =
        base.OpenRecordset(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t), db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList v{t};
      for (int i = 0; i < rs.Fields().Count(); ++i) v << rs.Fields(i).Value().toString();
      filas << v.join(QLatin1Char('|'));
    }
  }
  return filas;
}

// Delivering reads the report: a diagram whose processes have no drawn nodes (the editor's
// start-up would delete it with them) still has its rows afterwards, and its picture is written.
TEST_F(fmeReporteOficioWordTest, EntregarNoCambiaElReporte) {
  Ejecuta(
      "INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_num, diag_nomb, diag_nom_arch) VALUES (?, 1, 1, "
      "'Sin dibujo', 'vacio.svg')",
      {kClave});
  for (int p = 1; p <= 5; ++p)
    Ejecuta(
        "INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_subn, depro_nomb) VALUES (?, 1, "
        "?, "
        "?, ?)",
        {kClave, p, QString::number(p), QStringLiteral("Proceso %1").arg(p)});
  Diagrama(2, 2, QStringLiteral("dibujado.svg"));
  const QStringList antes = Contenido_Base();
  Elige_Carpeta();
  EXPECT_TRUE(forma->Genera_Archivos_Tramite()) << forma->Fallidos().join('\n').toStdString();
  const QStringList despues = Contenido_Base();
  const QSet<QString> a(antes.begin(), antes.end()), d(despues.begin(), despues.end());
  QStringList cambios;
  for (const QString& fila : antes)
    if (!d.contains(fila)) cambios << QStringLiteral("- ") + fila;
  for (const QString& fila : despues)
    if (!a.contains(fila)) cambios << QStringLiteral("+ ") + fila;
  EXPECT_EQ(despues.size(), antes.size());
  EXPECT_TRUE(cambios.isEmpty()) << cambios.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(QFile::exists(carpeta.Ruta(QStringLiteral("vacio.svg"))));
  EXPECT_TRUE(Lee(carpeta.Ruta(QStringLiteral("dibujado.svg"))).contains("Marca2"));
}

// A step that fails ends the delivery there: its cause told once, nothing in the folder, nothing
// composed left behind, and the criteria as they were.
TEST_F(fmeReporteOficioWordTest, UnPasoFallidoTerminaLaEntregaSinEntregarNada) {
  struct Caso {
    const char* nombre;
    std::function<void()> prepara;
    QString titulo;
  };
  const Caso casos[] = {
      // A picture that cannot be named in the application folder keeps the report back.
      {"imagen", [this] { Diagrama(1, 1, QStringLiteral("../fuera.svg")); },
       QStringLiteral("Reporte en HTML")},
      // A letter left behind that cannot be removed keeps the letter back.
      {"oficio", [this] { ASSERT_TRUE(QDir().mkpath(carpeta.Ruta(QStringLiteral("Oficio.htm/atorado")))); },
       QStringLiteral("Error al abrir la plantilla de oficio")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ejecuta("DELETE FROM DIAGRAMA");
    QDir(carpeta.Ruta(QStringLiteral("Oficio.htm"))).removeRecursively();
    c.prepara();
    const QStringList criterios = Criterios();
    Elige_Carpeta();
    forma->imgComando[1]->SetEnabled(true);
    const size_t antes = ui.Mensajes().size();
    EXPECT_FALSE(forma->Genera_Archivos_Tramite());
    EXPECT_TRUE(Entregados().isEmpty()) << Entregados().join(' ').toStdString();
    for (const char* trabajo : {"pagina.htm", "Respaldo.zqv"})
      EXPECT_FALSE(QFile::exists(carpeta.Ruta(QString::fromLatin1(trabajo)))) << trabajo;
    EXPECT_EQ(Criterios(), criterios);
    QStringList titulos;
    for (size_t i = antes; i < ui.Mensajes().size(); ++i) titulos << ui.Mensajes()[i].titulo;
    EXPECT_EQ(titulos, QStringList{c.titulo});
  }
}

TEST_F(fmeReporteOficioWordTest, UnRespaldoFallidoNoLlegaALaCarpeta) {
  ASSERT_TRUE(QDir().mkpath(carpeta.Ruta(QStringLiteral("Respaldo.zqv/atorado"))));
  forma->chkReporte->SetValue(0);
  forma->chkWord->SetValue(0);
  Elige_Carpeta();
  EXPECT_FALSE(forma->Genera_Archivos_Tramite());
  EXPECT_TRUE(Entregados().isEmpty());
  // The writer told why; the delivery says nothing more.
  EXPECT_NE(ui.Mensajes().back().titulo, QStringLiteral("Archivos para el trámite"));
}

// A folder that cannot take the files, found out only when they are copied: the user is told in
// the program's words, once, and nothing is delivered nor kept in the application folder.
TEST_F(fmeReporteOficioWordTest, UnaCarpetaQueNoSePuedeEscribirNoRecibeNada) {
  enum class Falla { Borrada, EsArchivo, SoloLectura };
  for (const Falla falla : {Falla::Borrada, Falla::EsArchivo, Falla::SoloLectura}) {
    // The super-user writes into read-only folders; there only the other two can be shown.
    if (falla == Falla::SoloLectura && geteuid() == 0) continue;
    SCOPED_TRACE(int(falla));
    QTemporaryDir padre;
    const QString elegida = QDir(padre.path()).filePath(QStringLiteral("entrega"));
    ASSERT_TRUE(QDir().mkpath(elegida));
    ui.EsperaRuta(QDir(elegida).filePath(kBase + QStringLiteral(".zqv")));
    ASSERT_TRUE(forma->Selecciona_Ruta_Archivos());
    forma->imgComando[1]->SetEnabled(true);
    if (falla == Falla::SoloLectura) {
      ASSERT_TRUE(QFile::setPermissions(elegida, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else {
      ASSERT_TRUE(QDir(elegida).removeRecursively());
      if (falla == Falla::EsArchivo) {
        QFile f(elegida);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      }
    }
    const size_t antes = ui.Mensajes().size();
    EXPECT_FALSE(forma->Genera_Archivos_Tramite());
    QFile::setPermissions(elegida, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QStringList cajas;
    for (size_t i = antes; i < ui.Mensajes().size(); ++i) cajas << ui.Mensajes()[i].texto;
    ASSERT_EQ(cajas.size(), 1) << cajas.join('\n').toStdString();
    EXPECT_EQ(ui.Mensajes().back().titulo, QStringLiteral("Problemas al mover el archivo"));
    const QString caja = cajas.front();
    EXPECT_TRUE(
        caja.startsWith(falla == Falla::SoloLectura ? QStringLiteral("70: ") : QStringLiteral("76: ")))
        << caja.toStdString();
    EXPECT_TRUE(caja.contains(kBase + QStringLiteral(".zqv"))) << caja.toStdString();
    EXPECT_FALSE(caja.contains(QStringLiteral(".parcial"))) << caja.toStdString();
    EXPECT_FALSE(caja.contains(QStringLiteral("Cannot"))) << caja.toStdString();
    // Nothing generated is left in the application folder, under any name.
    EXPECT_TRUE(QDir(carpeta.Ruta())
                    .entryList({kBase + "*", "Oficio*", "pagina.htm", "Respaldo.zqv"},
                               QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)
                    .isEmpty());
  }
}

TEST_F(fmeReporteOficioWordTest, BotonesDeImagenCambianDeAspecto) {
  auto* cmd0 = forma->imgComando[0];
  auto* cmd1 = forma->imgComando[1];
  EXPECT_EQ(cmd0->Tag(), QStringLiteral("Normal"));
  emit cmd0->MouseMove(0, 0, 1, 1);
  EXPECT_EQ(cmd0->Tag(), QStringLiteral("Sobre"));
  emit cmd1->MouseMove(0, 0, 1, 1);
  EXPECT_EQ(cmd0->Tag(), QStringLiteral("Normal"));
  emit cmd1->MouseDown(1, 0, 1, 1);
  EXPECT_EQ(cmd1->Tag(), QStringLiteral("Presion"));
  emit cmd1->MouseUp(1, 0, 1, 1);
  EXPECT_EQ(cmd1->Tag(), QStringLiteral("Normal"));
  emit cmd1->MouseMove(0, 0, 1, 1);
  emit forma->fmeComandos->MouseMove(0, 0, 1, 1);
  EXPECT_EQ(cmd1->Tag(), QStringLiteral("Normal"));

  forma->txtCarta[2]->SetText(QStringLiteral("editado"));
  emit cmd0->Click();
  EXPECT_EQ(forma->txtCarta[2]->Text(), QStringLiteral("Asunto: Entrega de la ZQV 2015"));
  EXPECT_TRUE(forma->txtCarta[0]->Text().endsWith(QStringLiteral("a 5 de marzo de 2015")));
  emit forma->imgOpcion[1]->Click();
  EXPECT_TRUE(forma->txtCarta[3]->Text().contains(QStringLiteral("recibir notificaciones")));
}

}  // namespace
}  // namespace zqv::report

namespace zqv::report {
namespace {

TEST_F(fmeReporteOficioWordTest, LaEntregaJuzgaElCriterio184ConLaRutinaDeLaTabla52) {
  Registra_Formas_Entrega();
  Ejecuta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit) VALUES (?, 184)", {kClave});
  Registra_Criterios_Entrega();
  auto rs = core::G().gdbBase.OpenRecordset(
      QStringLiteral("SELECT ctre_ok FROM CRITREPORT WHERE crte_id_crit = 184"), db::dbOpenSnapshot);
  ASSERT_FALSE(rs.Eof());
  // A report that emits nothing stays within every range.
  EXPECT_EQ(rs.Fields(0).Value().toString(), QStringLiteral("1"));
}

}  // namespace
}  // namespace zqv::report

namespace zqv::report {
namespace {

// A delivery into a folder on a disk that takes only part of one of its files.
class EntregaEnDiscoPequeno : public fmeReporteOficioWordTest {
 protected:
  void SetUp() override {
    fmeReporteOficioWordTest::SetUp();
    if (HasFatalFailure()) return;
    // Every file of the delivery larger than the room left: the report and the backup carry the
    // long comment, the letter its long closing.
    Ejecuta("INSERT INTO OBACLASUG (obco_clve_sis, obco_obs_acla, obco_com_sug) VALUES (?, 'Nada', ?)",
            {kClave, QString(30000, QLatin1Char('c'))});
    forma->txtCarta[5]->SetText(QString(30000, QLatin1Char('a')));
  }
  void TearDown() override {
    fmeReporteOficioWord::PuntoEntrega = nullptr;
    fmeReporteOficioWordTest::TearDown();
  }
  QString Entrega() const { return disco.Ruta(QStringLiteral("entrega")); }
  QStringList EnEntrega() const {
    return QDir(Entrega()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  void Elige_Entrega() {
    ASSERT_TRUE(QDir().mkpath(Entrega()));
    ui.EsperaRuta(QDir(Entrega()).filePath(kBase + QStringLiteral(".zqv")));
    ASSERT_TRUE(forma->Selecciona_Ruta_Archivos());
  }
  QStringList Nombres() const {
    return {kBase + QStringLiteral(".htm"), kBase + QStringLiteral(".zqv"),
            QStringLiteral("Oficio_") + kBase + QStringLiteral(".htm")};
  }

  pruebas::DiscoPequeno disco;
};

TEST_F(EntregaEnDiscoPequeno, UnArchivoQueElDiscoTomaEnParteTerminaLaEntregaConElDiscoLleno) {
  ZQV_SIN_DISCO_PEQUENO(disco);
  // The file that meets the full disk: the backup from the start, the report once the backup is
  // beside its name, the letter once the report is.
  struct Caso {
    const char* llenaEn;
    QString archivo;
  } casos[] = {{"", kBase + QStringLiteral(".zqv")},
               {"respaldo", kBase + QStringLiteral(".htm")},
               {"reporte", QStringLiteral("Oficio_") + kBase + QStringLiteral(".htm")}};
  Elige_Entrega();
  const QStringList criterios = Criterios();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.llenaEn);
    disco.Libera();
    const std::string paso = c.llenaEn;
    if (paso.empty()) ASSERT_TRUE(disco.Deja_Libres(8192));
    fmeReporteOficioWord::PuntoEntrega = [&](const char* p) {
      if (paso == p) disco.Deja_Libres(8192);
    };
    forma->imgComando[1]->SetEnabled(true);
    const size_t antes = ui.Mensajes().size();
    EXPECT_FALSE(forma->Genera_Archivos_Tramite());
    std::vector<pruebas::MensajeRegistrado> dichos(ui.Mensajes().begin() + long(antes), ui.Mensajes().end());
    ASSERT_EQ(dichos.size(), 1u) << ui.TextosDeMensajes().join('\n').toStdString();
    EXPECT_EQ(dichos[0].titulo, QStringLiteral("Disco lleno"));
    EXPECT_TRUE(
        dichos[0].texto.startsWith(QStringLiteral("No hay espacio suficiente en el disco para el archivo ") +
                                   QDir::toNativeSeparators(QDir(Entrega()).filePath(c.archivo)) +
                                   QStringLiteral(". No se cambió nada")))
        << dichos[0].texto.toStdString();
    EXPECT_EQ(EnEntrega(), QStringList{}) << EnEntrega().join(' ').toStdString();
    for (const char* trabajo : {"pagina.htm", "Respaldo.zqv", "Oficio.htm"})
      EXPECT_FALSE(QFile::exists(carpeta.Ruta(QString::fromLatin1(trabajo)))) << trabajo;
    EXPECT_EQ(Criterios(), criterios);
  }
  // With the room back the same command delivers everything.
  fmeReporteOficioWord::PuntoEntrega = nullptr;
  disco.Libera();
  forma->imgComando[1]->SetEnabled(true);
  EXPECT_TRUE(forma->Genera_Archivos_Tramite()) << ui.TextosDeMensajes().join('\n').toStdString();
  EXPECT_EQ(EnEntrega(), Nombres());
  EXPECT_NE(Criterios(), criterios);
}

// The program killed at each marked step of a delivery: no name of the delivery in the folder
// ever carries other criteria than the database, and the next delivery into the folder removes
// what the killed one left beside the names and delivers whole.
class EntregaInterrumpida : public EntregaEnDiscoPequeno,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(EntregaInterrumpida, NingunNombreEntregadoDifiereDeLaBase) {
  const std::string paso = GetParam();
  Elige_Entrega();
  const QStringList criterios = Criterios();
  const QString base = carpeta.Ruta_Base();
  core::G().gdbBase.Close();
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    // The painter's helper threads stayed in the parent: the child paints nothing.
    struct SinPintar : QObject {
      bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest;
      }
    };
    qApp->installEventFilter(new SinPintar);
    core::G().gdbBase = db::Workspace::Default().OpenDatabase(base);
    fmeReporteOficioWord::PuntoEntrega = [&](const char* p) {
      if (paso == p) ::kill(::getpid(), SIGKILL);
    };
    forma->Genera_Archivos_Tramite();
    ::_exit(3);
  }
  // A child that hangs fails the test instead of the run: a generous limit, looked at often.
  int estado = 0;
  pid_t visto = 0;
  QElapsedTimer reloj;
  reloj.start();
  while ((visto = ::waitpid(hijo, &estado, WNOHANG)) == 0 && reloj.elapsed() < 180000) QThread::msleep(20);
  if (visto == 0) {
    ::kill(hijo, SIGKILL);
    ::waitpid(hijo, &estado, 0);
    FAIL() << "la entrega no llegó al paso " << paso << " en 180 s";
  }
  ASSERT_EQ(visto, hijo);
  ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << "el paso no llegó: " << paso;
  core::G().gdbBase = db::Workspace::Default().OpenDatabase(base);

  const bool confirmada = Criterios() != criterios;
  EXPECT_EQ(confirmada, paso == "confirmada" || paso == "colocado");
  for (const QString& nombre : Nombres())
    if (QFile::exists(QDir(Entrega()).filePath(nombre)))
      EXPECT_TRUE(confirmada) << nombre.toStdString() << " entregado con criterios que la base no guardó";

  if (!QFile::exists(QDir(Entrega()).filePath(kBase + QStringLiteral(".zqv")))) {
    Elige_Entrega();
  } else {
    // A delivered backup is the user's: the folder is refused, as any folder that holds one.
    for (const QString& nombre : Nombres()) QFile::remove(QDir(Entrega()).filePath(nombre));
    Elige_Entrega();
  }
  // Without the letter this time: what the killed delivery left beside the letter's name goes too.
  forma->chkWord->SetValue(0);
  forma->imgComando[1]->SetEnabled(true);
  EXPECT_TRUE(forma->Genera_Archivos_Tramite()) << ui.TextosDeMensajes().join('\n').toStdString();
  EXPECT_EQ(EnEntrega(), Nombres().mid(0, 2));
}

INSTANTIATE_TEST_SUITE_P(Pasos, EntregaInterrumpida,
                         ::testing::Values("respaldo", "reporte", "oficio", "confirmada", "colocado"));

}  // namespace
}  // namespace zqv::report
