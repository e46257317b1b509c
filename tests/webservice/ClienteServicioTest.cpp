/*
 * Runs the SOAP client against a local Node server and compares the record it returns, and the
 * code and text it leaves in gnErrorSoap and gsMensajeErrorSoap, with fixed expectations. The
 * fixture starts one server process for the suite, while each test gets its own current folder
 * whose location.xml points the client at the server's port. The request number selects how the
 * server answers, so each table row is a scenario. Each call overwrites the two globals, so they
 * have to be read before the next request. The last test does without the server and aims at a
 * closed port.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <memory>

#include "tests/support/RecursosProceso.h"
#include "tests/webservice/CamposRespuesta.h"
#include "tests/webservice/CarpetaUbicaciones.h"
#include "tests/webservice/ImprimeQString.h"
#include "webservice/ClienteHttp.h"
#include "webservice/ClienteServicio.h"
#include "webservice/ConsultaRegistro.h"
#include "webservice/EstadoSoap.h"
#include "webservice/LectorXml.h"

namespace zqv::pruebas {
namespace {

using namespace zqv::servicioweb;

// A port on 127.0.0.1 that nothing listens on right now.
quint16 Puerto_Libre() {
  // Asking for port 0 lets the system choose one. The socket closes when s goes out of scope, so
  // the number has to be read before the return; afterwards the port can be bound by the server or
  // found closed by the client.
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  return s.serverPort();
}

// The redirection test shortens the wait by replacing the timeout element of this text literally.
// If the 20 changes here, that replacement must change too, or it finds nothing and the longer
// wait stays.
QByteArray Ubicacion_Local(quint16 puerto) {
  return QStringLiteral(
             "<GXLocations><GXLocation name='ZQV_WebServZQV'><Common><host>127.0.0.1</host>"
             "<port>%1</port><timeout>20</timeout></Common></GXLocation></GXLocations>")
      .arg(puerto)
      .toUtf8();
}

// The verification service of the tests (tests/webservice/servidor), started once for the suite on a
// free loopback port and stopped after it.
class ServicioLocal : public ::testing::Test {
 protected:
  // A problem is kept in error_ instead of being raised here, so that SetUp can fail each test
  // with the reason. With the packages missing it returns before any process exists, and proceso_
  // stays null.
  static void SetUpTestSuite() {
    const QString carpeta = QStringLiteral(ZQV_SOURCE_DIR "/tests/webservice/servidor");
    if (!QFileInfo::exists(carpeta + "/node_modules/soap/package.json")) {
      error_ = "the test service's packages are missing: run scripts/dependencias (npm ci in " +
               carpeta.toStdString() + ")";
      return;
    }
    puerto_ = Puerto_Libre();
    proceso_ = std::make_unique<QProcess>();
    proceso_->setWorkingDirectory(carpeta);
    // Standard error stays apart, so the ready word is looked for in standard output alone and the
    // error stream is left whole for the failure message.
    proceso_->setProcessChannelMode(QProcess::SeparateChannels);
    proceso_->start(QStringLiteral("node"), {QStringLiteral("server.js"), QString::number(puerto_)});
    QByteArray salida;
    QElapsedTimer reloj;
    reloj.start();
    // Three things end the wait: the ready word, 30 seconds gone by, or a process that is not
    // running, so a missing node does not cost the full time. Output is accumulated because the
    // word may arrive split between two reads.
    while (!salida.contains("listo") && reloj.elapsed() < 30000 &&
           proceso_->state() != QProcess::NotRunning) {
      proceso_->waitForReadyRead(500);
      salida += proceso_->readAllStandardOutput();
    }
    if (!salida.contains("listo"))
      error_ = "the test service did not start: " + proceso_->readAllStandardError().toStdString();
  }

  // proceso_ is null when the packages were missing. The wait after kill lets the process end, for
  // at most 5 seconds, before its object is destroyed.
  static void TearDownTestSuite() {
    if (!proceso_) return;
    proceso_->kill();
    proceso_->waitForFinished(5000);
    proceso_.reset();
  }

  // A fatal failure in SetUp keeps the test body from running, so no request goes out when the
  // server is not up. The location is written anew for each test, which undoes what an earlier one
  // put there.
  void SetUp() override {
    if (!error_.empty()) GTEST_FAIL() << error_;
    carpeta_.Escribe(Ubicacion_Local(puerto_));
  }

  // Static, because the server outlives the fixture object that the framework builds for each
  // test; carpeta_ below is a plain member, so the folder and the locations read from it last for
  // one test.
  static inline std::unique_ptr<QProcess> proceso_;
  static inline quint16 puerto_ = 0;
  static inline std::string error_;
  CarpetaUbicaciones carpeta_;
};

// codigo is compared with gnErrorSoap and texto with gsMensajeErrorSoap, both read after the call
// for nra.
struct Caso {
  const char* nra;
  int codigo;
  QString texto;  // the whole text, or its start when `inicio`
  bool inicio;
  QStringList campos;  // empty: not compared
};

// One client serves all the rows, so code and text of the previous call must be replaced: the
// 45532 of FALLA has to be gone when FALLA500 expects 45531.
TEST_F(ServicioLocal, RespuestasFallasYRespuestasRotas) {
  const QString rn = "\r\n";
  const QStringList vacios = {"", "", "", "", ""};
  // Code 0 means that the answer was read, not that a key came: SINCLAVE ends in 0 and carries the
  // refusal in its own fields. Faults and unreadable answers give positive codes. Negative ones
  // are either a LectorXml code with its sign changed or -10000 minus an HTTP client code, as in
  // -10000 - 203 = -10203 for HTML404.
  const Caso casos[] = {
      {"SINCLAVE",
       0,
       "No error.",
       false,
       {"SINCLAVE", "", "N", "El NRA no está registrado para ese año.", ""}},
      {"VACIO", 0, "No error.", false, vacios},
      {"PREFIJO", 0, "No error.", false, {"PFX", "K", "", "", ""}},
      {"FALLA", 45532, "Error in client request." + rn + "Message: NRA mal formado" + rn + "Detail: Vnra",
       false, vacios},
      {"FALLA500", 45531,
       "Error in server execution." + rn + "Message: Base fuera de servicio" + rn +
           "Detail: intente más tarde",
       false, vacios},
      {"FALLAOTRA", 45530, "Unknown error: soap:Client" + rn + "Message: otro prefijo" + rn + "Detail: d",
       false, vacios},
      {"ANIDADA1", 45531, "Error in server execution." + rn + "Message: uno" + rn + "Detail: ", false,
       vacios},
      {"ANIDADA2", 1, "Error reading r" + rn, false, vacios},
      {"SINBODY", 45535, "Malformed SOAP message.", false, vacios},
      {"VACIA", 45535, "Malformed SOAP message.", false, vacios},
      {"AJENO", 1, "Error reading WebServZQV.ExecuteResponse" + rn, false, vacios},
      {"FORANEO", 1, "Error reading WebServZQV.ExecuteResponse" + rn, false, vacios},
      // A key read before the answer broke is no answer: the caller gets none.
      {"SEGUNDO", 2, "Error reading WebServZQV.ExecuteResponse" + rn, false, vacios},
      {"NOXML", -LectorXml::kErrorFormato, "XML mal formado", true, vacios},
      {"ROTA", 1, "Error reading Vclavesis" + rn, true, vacios},
      {"HTML404", -10000 - 203, "", false, vacios},
  };
  st2WebServC cliente;
  for (const Caso& c : casos) {
    const st1rvicioZQV r = cliente.execute(c.nra, "2012");
    EXPECT_EQ(gnErrorSoap, c.codigo) << c.nra;
    // For the HTML404 row texto is not compared; only the ending that carries the HTTP status is
    // checked.
    if (c.codigo == -10203)
      EXPECT_TRUE(gsMensajeErrorSoap.endsWith(" (HTTP Error: 404 Not Found)"))
          << gsMensajeErrorSoap.toStdString();
    else if (c.inicio)
      EXPECT_TRUE(gsMensajeErrorSoap.startsWith(c.texto))
          << c.nra << ": " << gsMensajeErrorSoap.toStdString();
    else
      EXPECT_EQ(gsMensajeErrorSoap, c.texto) << c.nra;
    // vacios has five entries, so it is not an empty list and those rows are compared too: after a
    // failure the caller must get a record with nothing in it.
    if (!c.campos.isEmpty()) {
      EXPECT_EQ(Campos(r), c.campos) << c.nra;
    }
  }
}

// Each row must end in its own error while memory stays low, which shows that the client stops
// reading early instead of judging the whole body once it has it.
TEST_F(ServicioLocal, RespuestaDemasiadoGrandeOConDtdSeRechazaSinLlenarLaMemoria) {
  // The message is checked by its start and its end, so whatever stands between them is free to
  // vary.
  struct Rechazo {
    const char* nra;
    int codigo;
    QString inicio, fin;
  };
  const Rechazo casos[] = {
      {"GRANDE", -10000 - ClienteHttp::kErrorRespuestaExcesiva,
       "La respuesta del servicio excede el tamaño máximo de 4 MB", " (HTTP Error: 200 OK)"},
      {"GRANDECL", -10000 - ClienteHttp::kErrorRespuestaExcesiva,
       "La respuesta del servicio excede el tamaño máximo de 4 MB", " (HTTP Error: 200 OK)"},
      {"DTD", -LectorXml::kErrorDtd, "El documento trae una declaración de tipo de documento (DTD)", "."},
  };
  st2WebServC cliente;
  for (const Rechazo& c : casos) {
    // A peak never goes down by itself. Without the reset, a high mark left by an earlier row
    // would hide the growth of this one. The limit is in kilobytes: 48 * 1024 = 49152.
    Reinicia_Pico_Memoria();
    const long antes = Pico_Memoria_Kb();
    const st1rvicioZQV r = cliente.execute(c.nra, "2012");
    // 200 MB were on offer, and the entities would expand to gigabytes.
    EXPECT_LT(Pico_Memoria_Kb() - antes, 48 * 1024) << c.nra;
    EXPECT_EQ(gnErrorSoap, c.codigo) << c.nra;
    EXPECT_TRUE(gsMensajeErrorSoap.startsWith(c.inicio) && gsMensajeErrorSoap.endsWith(c.fin))
        << c.nra << ": " << gsMensajeErrorSoap.toStdString();
    EXPECT_EQ(Campos(r), QStringList({"", "", "", "", ""})) << c.nra;
  }
}

// Answers no service writes, within the size limit or packed below it: each ends in its error,
// without the key, soon and without filling memory. The time limit only catches a hang (the
// location gives the client 20 s); memory is the process's peak.
TEST_F(ServicioLocal, NingunaRespuestaDetieneNiAgotaAlCliente) {
  struct Hostil {
    const char* nra;
    int codigo;
    QString inicio, fin;
    long megas;  // the most the process's peak may grow
  };
  const QString rn = "\r\n";
  const QString excesiva = "La respuesta del servicio excede el tamaño máximo de 4 MB";
  const QString profunda = "El documento anida elementos a más de 64 niveles";
  // The three CLAVE rows give -10401, -10203 and -10403 for statuses 500, 404 and 503. TEXTOHONDO,
  // LLANA and ATRIBUTOS may raise the peak by 64 MB, that is 65536 KB, and the others by 48.
  const Hostil casos[] = {
      {"PROFUNDA", -LectorXml::kErrorProfundidad, profunda, "", 48},
      {"PROFUNDA600", -LectorXml::kErrorProfundidad, profunda, "", 48},
      // Under the limit the fault is read, with all the text inside its detail.
      {"TEXTOHONDO", 45531, "Error in server execution." + rn + "Message: " + rn + "Detail: xxxxxxxx",
       "xxxxxxxx", 64},
      {"LLANA", 1, "Error reading Vclavesis" + rn, "", 64},
      {"ATRIBUTOS", 1, "Error reading Vclavesis" + rn, "", 64},
      {"GZIP5MB", -10000 - ClienteHttp::kErrorRespuestaExcesiva, excesiva, " (HTTP Error: 200 OK)", 48},
      {"GZIPBOMBA", -10000 - ClienteHttp::kErrorRespuestaExcesiva, excesiva, " (HTTP Error: 200 OK)", 48},
      {"GZIPBOMBAPIEZAS", -10000 - ClienteHttp::kErrorRespuestaExcesiva, excesiva, " (HTTP Error: 200 OK)",
       48},
      {"DEFLATEBOMBA", -10000 - ClienteHttp::kErrorRespuestaExcesiva, excesiva, " (HTTP Error: 200 OK)", 48},
      {"DEFLATEBOMBAPIEZAS", -10000 - ClienteHttp::kErrorRespuestaExcesiva, excesiva,
       " (HTTP Error: 200 OK)", 48},
      {"GZIPROTA", -10000 - ClienteHttp::kErrorCodificacion,
       "La respuesta del servicio viene comprimida (gzip) con datos que no se pueden descomprimir",
       " (HTTP Error: 200 OK)", 48},
      {"BROTLI", -10000 - ClienteHttp::kErrorCodificacion,
       "La respuesta del servicio viene codificada como br, que el programa no lee", " (HTTP Error: 200 OK)",
       48},
      // A whole answer under an error status is the status's error, not the answer.
      {"CLAVE500", -10000 - 401, "", " (HTTP Error: 500 Internal Server Error)", 48},
      {"CLAVE404", -10000 - 203, "", " (HTTP Error: 404 Not Found)", 48},
      {"CLAVE503", -10000 - 403, "", " (HTTP Error: 503 Service Unavailable)", 48},
  };
  st2WebServC cliente;
  for (const Hostil& c : casos) {
    Reinicia_Pico_Memoria();
    const long antes = Pico_Memoria_Kb();
    QElapsedTimer reloj;
    reloj.start();
    const st1rvicioZQV r = cliente.execute(c.nra, "2012");
    EXPECT_LT(reloj.elapsed(), 15000) << c.nra;
    EXPECT_LT(Pico_Memoria_Kb() - antes, c.megas * 1024) << c.nra;
    // The text is cut to 300 characters because a message can carry a long piece of the answer, as
    // the fault detail of TEXTOHONDO does.
    EXPECT_EQ(gnErrorSoap, c.codigo) << c.nra << ": " << gsMensajeErrorSoap.left(300).toStdString();
    EXPECT_TRUE(gsMensajeErrorSoap.startsWith(c.inicio) && gsMensajeErrorSoap.endsWith(c.fin))
        << c.nra << ": " << gsMensajeErrorSoap.left(300).toStdString();
    EXPECT_EQ(Campos(r), QStringList({"", "", "", "", ""})) << c.nra;
  }
  // A packed answer of the right size is read as any other.
  for (const char* nra : {"GZIP", "GZIPPIEZAS"}) {
    // The same client has just gone through all the failing rows, so a code of 0 and a full record
    // also show that no failure sticks to it.
    const st1rvicioZQV r = cliente.execute(nra, "2012");
    EXPECT_EQ(gnErrorSoap, 0) << nra << ": " << gsMensajeErrorSoap.toStdString();
    EXPECT_EQ(Campos(r), QStringList({"N", "ABC1230012", "S", "M", "01"})) << nra;
  }
}

// The plain client sends the number in the case it was given, unlike the lookup in the next test.
// A field read from the answer keeps its trailing blank, as the "01 " at the end shows.
TEST_F(ServicioLocal, EnviaLaSolicitudComoLaEsperaElServicio) {
  st2WebServC cliente;
  const st1rvicioZQV r = cliente.execute("  nra0001  ", "2012 ");
  EXPECT_EQ(gnErrorSoap, 0);
  EXPECT_EQ(gsMensajeErrorSoap, "No error.");
  // The service echoes the number, the year, the SOAPAction, the content type and the path it got:
  // trailing blanks go, leading blanks stay.
  EXPECT_EQ(Campos(r), QStringList({"nra0001", "ABC1230012", "S",
                                    "[  nra0001|2012|ZQVaction/AWEBSERVZQV.Execute|text/xml;charset=utf-8|"
                                    "/ZqvWebPrueba/servlet/awebservzqv]",
                                    "01 "}));
}

TEST_F(ServicioLocal, LaConsultaEnviaElNumeroEnMayusculasYDiceLaClaveOElMensaje) {
  ConsultaRegistroSoap consulta;
  const RespuestaConsulta si = consulta.Consulta("abc123 ", "2012");
  // A result carries either the key or a message for the user. The service did send a text with
  // this key, and it stays in registro, while mensaje is filled only when no key came.
  EXPECT_EQ(si.clave, "ABC1230012");
  EXPECT_TRUE(si.mensaje.isEmpty());
  EXPECT_TRUE(si.registro.gxTv_SdtServicioZQV_Mensaje.startsWith("[ABC123|2012|"));
  // The location.xml written by SetUp does not name CancelOnError, so this 2 does not come from
  // the file.
  EXPECT_EQ(Obten_Ubicacion(kUbicacionServicio)->CancelOnError, 2);

  const RespuestaConsulta no = consulta.Consulta("sinclave", "2012");
  EXPECT_EQ(no.clave, "");
  EXPECT_EQ(no.mensaje, "El NRA no está registrado para ese año.");
}

// The redirection points at a host under .invalid, a domain reserved never to resolve. A client
// that followed it would end in a connection error instead of the redirection code.
TEST_F(ServicioLocal, UnaRedireccionNoSeSigueYLoDice) {
  st2WebServC cliente;
  for (const char* nra : {"REDIRIGE302", "REDIRIGE307"}) {
    const st1rvicioZQV r = cliente.execute(nra, "2012");
    EXPECT_EQ(gnErrorSoap, -10000 - ClienteHttp::kErrorRedireccion) << nra;
    EXPECT_TRUE(gsMensajeErrorSoap.startsWith(
        "El servicio respondió con una redirección a http://otro.invalid/servlet/awebservzqv"))
        << nra << ": " << gsMensajeErrorSoap.toStdString();
    EXPECT_EQ(Campos(r), QStringList({"", "", "", "", ""})) << nra;
  }
  // A service that never answers runs out the location's time-out, and says so with a code of
  // its own.
  carpeta_.Escribe(QByteArray(Ubicacion_Local(puerto_)).replace("<timeout>20</timeout>", "<timeout>1</timeout>"));
  {
    const st1rvicioZQV r = cliente.execute("CALLA", "2012");
    // The sum is -10004, in the same scheme as the other HTTP client codes: -10000 minus the
    // client's own number.
    EXPECT_EQ(gnErrorSoap, -10000 - 4);
    EXPECT_TRUE(gsMensajeErrorSoap.startsWith("El servicio no respondió en el tiempo de espera"))
        << gsMensajeErrorSoap.toStdString();
    EXPECT_NE(-10000 - ClienteHttp::kErrorRedireccion, gnErrorSoap);
  }
  // Puts the 20 seconds back. Escribe also drops the locations already read; without that the
  // lookup below would still work with 1 second.
  carpeta_.Escribe(Ubicacion_Local(puerto_));
  // The lookup the program uses tells the user why no key came.
  ConsultaRegistroSoap consulta;
  // The lookup turns "rota" into ROTA, which is how it reaches that scenario of the server. The
  // text left by the failed call becomes the message for the user.
  const RespuestaConsulta rota = consulta.Consulta("rota", "2012");
  EXPECT_EQ(rota.clave, "");
  EXPECT_TRUE(rota.mensaje.startsWith("Error reading Vclavesis")) << rota.mensaje.toStdString();
}

// A plain TEST without the fixture, so it needs neither node nor its packages, and it makes its
// own folder. No answer ever arrives, hence the status 0 with no reason after it, and the code is
// -10000 - 1.
TEST(ServicioCerrado, ConexionRechazadaDaSuNumeroDeErrorYCamposVacios) {
  CarpetaUbicaciones carpeta;
  carpeta.Escribe(Ubicacion_Local(Puerto_Libre()));
  st2WebServC cliente;
  const st1rvicioZQV r = cliente.execute("NRA0001", "2012");
  EXPECT_EQ(gnErrorSoap, -10001);
  EXPECT_TRUE(gsMensajeErrorSoap.endsWith(" (HTTP Error: 0 )")) << gsMensajeErrorSoap.toStdString();
  EXPECT_TRUE(gsMensajeErrorSoap.startsWith("Connection refused")) << gsMensajeErrorSoap.toStdString();
  EXPECT_EQ(Campos(r), QStringList({"", "", "", "", ""}));
}

}  // namespace
}  // namespace zqv::pruebas
