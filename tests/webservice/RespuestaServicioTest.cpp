/*
 * Checks, without a network, how the answer record is read from XML and written back, and the
 * envelope that the client builds for a request. The sign of fromxml's result tells how reading
 * ended: above zero at the end tag, zero when the input ran out, negative at an element it does
 * not accept. The text of the error goes to the global gsMensajeErrorSoap. Trailing blanks are
 * gone from written XML, whereas reading keeps the blanks it finds.
 */
#include <gtest/gtest.h>

#include "tests/webservice/CamposRespuesta.h"
#include "tests/webservice/ImprimeQString.h"
#include "webservice/ClienteServicio.h"
#include "webservice/EscritorXml.h"
#include "webservice/EstadoSoap.h"
#include "webservice/LectorXml.h"
#include "webservice/RespuestaServicio.h"

namespace zqv::pruebas {
namespace {

using namespace zqv::servicioweb;

// In the two failing rows resultado is minus the position of the child that was refused: -2 when
// the second one is wrong, -1 when it is the first.
struct CasoLectura {
  const char* nombre;
  const char* xml;
  short resultado;  // > 0 read to the end tag
  QStringList campos;
  QString error;
};

// fromxml leaves in the record what it had read before it stopped, such as the N of the third row.
// Handing the caller a blank record after a failure is the work of the client, not of this method.
TEST(RespuestaServicio, LeeSuElemento) {
  const QString err = "Error reading Vclavesis\r\n";
  const CasoLectura casos[] = {
      {"in any order, a field twice keeps the later text, a missing field stays empty",
       "<Vclavesis><CA>07</CA><ClaveSis>K1</ClaveSis><NRA>N1</NRA><ClaveSis>K2</ClaveSis></Vclavesis>",
       1,
       {"N1", "K2", "", "", "07"},
       ""},
      {"prefixed fields in the service's namespace",
       "<z:Vclavesis xmlns:z='ZQV'><z:NRA>N</z:NRA><z:Mensaje> a &amp; b </z:Mensaje></z:Vclavesis>",
       1,
       {"N", "", "", " a & b ", ""},
       ""},
      {"a field in another namespace is no field",
       "<Vclavesis><NRA>N</NRA><o:CA xmlns:o='otro'>1</o:CA></Vclavesis>",
       -2,
       {"N", "", "", "", ""},
       err},
      {"a field name in lower case is no field",
       "<Vclavesis><nra>N</nra><CA>1</CA></Vclavesis>",
       -1,
       {"", "", "", "", ""},
       err},
      {"input that ends first", "<Vclavesis><NRA>N</NRA><CA>1</CA>", 0, {"N", "", "", "", "1"}, ""},
  };
  for (const CasoLectura& c : casos) {
    st1rvicioZQV r;
    EXPECT_EQ(r.fromxml(QString::fromUtf8(c.xml)), c.resultado) << c.nombre;
    EXPECT_EQ(Campos(r), c.campos) << c.nombre;
    // Compared on success as well. The last row follows one that failed and expects no text, so
    // fromxml has to clear the message of the previous read.
    EXPECT_EQ(gsMensajeErrorSoap, c.error) << c.nombre;
  }
}

TEST(RespuestaServicio, SeEscribeYSeLeeRecortado) {
  st1rvicioZQV r;
  r.setgxTv_SdtServicioZQV_Nra("NRA<1>  ");
  r.setgxTv_SdtServicioZQV_Clavesis("ABC1230012 ");
  r.setgxTv_SdtServicioZQV_Correcto("S");
  r.setgxTv_SdtServicioZQV_Mensaje("  leading stays");
  r.setgxTv_SdtServicioZQV_Ca_SetNull();

  // The first argument does not change the element name. With ZQV as namespace nothing is
  // declared; with urn:otro only the root takes a prefix, and the default xmlns keeps the fields
  // in ZQV, where reading looks for them.
  EXPECT_EQ(r.toxml("ignored", "ZQV"),
            "<ServicioZQV><NRA>NRA&lt;1&gt;</NRA><ClaveSis>ABC1230012</ClaveSis><Correcto>S</Correcto>"
            "<Mensaje>  leading stays</Mensaje><CA></CA></ServicioZQV>");
  EXPECT_TRUE(r.toxml("", "").startsWith("<ServicioZQV xmlns=\"ZQV\"><NRA>"));
  EXPECT_TRUE(
      r.toxml("", "urn:otro")
          .startsWith("<ServicioZQVns:ServicioZQV xmlns:ServicioZQVns=\"urn:otro\" xmlns=\"ZQV\"><NRA>"));

  // Each of the three root forms must be readable again. The root's name is not checked either:
  // ServicioZQV is accepted here and Vclavesis in the test above.
  for (const QString espacio : {"ZQV", "", "urn:otro"}) {
    st1rvicioZQV leido;
    EXPECT_GT(leido.fromxml(r.toxml("", espacio)), 0) << espacio.toStdString();
    EXPECT_EQ(Campos(leido), QStringList({"NRA<1>", "ABC1230012", "S", "  leading stays", ""}));
  }
  EXPECT_EQ(Campos(r.Clone()), Campos(r));
}

TEST(RespuestaServicio, ElSobreDeLaSolicitudEscapaLoQueLleva) {
  // The number holds an end tag of its own element. Escaped, it stays inside Vnra as text and
  // cannot change the structure of the envelope.
  const QString cuerpo = st2WebServC::Cuerpo_Peticion("  AB</Vnra><x>  ", "2012 ");
  EXPECT_TRUE(cuerpo.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
  EXPECT_TRUE(cuerpo.contains(
      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
      "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><SOAP-ENV:Body>"
      "<WebServZQV.Execute xmlns=\"ZQV\"><Vnra>  AB&lt;/Vnra&gt;&lt;x&gt;</Vnra><Vanio>2012</Vanio>"
      "</WebServZQV.Execute></SOAP-ENV:Body></SOAP-ENV:Envelope>"))
      << cuerpo.toStdString();
  st2WebServC c;
  EXPECT_EQ(c.toxml("x", "ZQV"), "<ZQV_WebServZQV/>");
  EXPECT_EQ(c.fromxml("<a/>"), 1);
}

}  // namespace
}  // namespace zqv::pruebas
