/*
 * Checks where the address of the service comes from: built-in values, the settings file,
 * location.xml in the current folder, and a group entry that overrides the program's own location.
 * The locations form a collection that is read once and kept, so CarpetaUbicaciones has to be
 * created, or Escribe called, before the first Obten_Ubicacion. Obten_Ubicacion hands out a
 * pointer into that collection. Direccion then carries a location into an HTTP client to see the
 * address a request would go to.
 */
#include <gtest/gtest.h>

#include "core/Globales.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/webservice/CarpetaUbicaciones.h"
#include "tests/webservice/ImprimeQString.h"
#include "webservice/ClienteHttp.h"
#include "webservice/EstadoSoap.h"
#include "webservice/Ubicaciones.h"

namespace zqv::pruebas {
namespace {

using namespace zqv::servicioweb;

// The same text is expected as GroupLocation and used as an element name in the group test, so
// both have to agree with the way the program puts it together from host, port and base path.
QString Grupo() { return "LOC:" + kHostServicioPredeterminado + ":8080/ZqvWebPrueba/servlet/"; }

QString Direccion(const QString& nombre = kUbicacionServicio) {
  ClienteHttp c;
  Configura_Cliente_HTTP(nombre, c);
  return c.Direccion("awebservzqv");
}

TEST(Ubicaciones, SinArchivoValeLaUbicacionPropiaYSeEncuentraSinImportarMayusculas) {
  CarpetaUbicaciones carpeta;
  SOAPLocation* u = Obten_Ubicacion("zqv_webservzqv");
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(gnErrorSoap, 0);
  EXPECT_EQ(u, Obten_Ubicacion(kUbicacionServicio)) << "one object for the whole run";
  EXPECT_EQ(u->Host, kHostServicioPredeterminado);
  EXPECT_EQ(u->Port, 8080);
  EXPECT_EQ(u->BaseURL(), "/ZqvWebPrueba/servlet");
  EXPECT_EQ(u->Secure, 0);
  EXPECT_EQ(u->Timeout, 0);
  EXPECT_FALSE(u->Authentication);
  EXPECT_EQ(u->GroupLocation, Grupo());
  EXPECT_EQ(Direccion(), "http://" + kHostServicioPredeterminado + ":8080/ZqvWebPrueba/servlet/awebservzqv");

  // An unknown name gives a null pointer and leaves the reason in the globals, which is why the
  // tests assert the pointer before using it.
  EXPECT_EQ(Obten_Ubicacion("otra"), nullptr);
  EXPECT_EQ(gnErrorSoap, 45529);
  EXPECT_EQ(gsMensajeErrorSoap, "Invalid location name.");
}

TEST(Ubicaciones, LaDireccionPropiaVieneDeLosAjustes) {
  CarpetaAplicacionTemporal app(false);
  const QString anterior = core::G().gsCarpetaEstatal;
  core::G().gsCarpetaEstatal = "\\Estatal";
  ASSERT_TRUE(app.Escribe_Archivo(
      "\\Estatal\\cfrg", "[SERVICIOWEB]\r\nHOST=verifica.local.test\r\nPUERTO=9090\r\nRUTABASE=/v/s/\r\n"));
  // Created after the settings are written, so the collection is built from them at the lookup
  // that follows. The base path /v/s/ loses its last slash in BaseURL but keeps it in the group
  // name.
  CarpetaUbicaciones carpeta;
  SOAPLocation* u = Obten_Ubicacion(kUbicacionServicio);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->Host, "verifica.local.test");
  EXPECT_EQ(u->Port, 9090);
  EXPECT_EQ(u->BaseURL(), "/v/s");
  EXPECT_EQ(u->GroupLocation, "LOC:verifica.local.test:9090/v/s/");
  core::G().gsCarpetaEstatal = anterior;
}

// The file is laid over the built-in location: the host inside Common is taken, while port and
// base path keep their own values.
TEST(Ubicaciones, ElArchivoSoloCambiaLoQueNombra) {
  CarpetaUbicaciones carpeta;
  carpeta.Escribe(R"(<?xml version="1.0"?>
<GXLocations>
  <GXLocation name="ZQV_WebServZQV">
    <Common><host>127.0.0.1</host></Common>
    <port>1</port>
  </GXLocation>
</GXLocations>)");
  SOAPLocation* u = Obten_Ubicacion(kUbicacionServicio);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->Host, "127.0.0.1");
  EXPECT_EQ(u->Port, 8080) << "a setting straight under the location is not applied";
  EXPECT_EQ(u->BaseURL(), "/ZqvWebPrueba/servlet");
  EXPECT_EQ(u->GroupLocation, "") << "a location the file names loses its group";
  EXPECT_EQ(Direccion(), "http://127.0.0.1:8080/ZqvWebPrueba/servlet/awebservzqv");
}

TEST(Ubicaciones, AjustesAutenticacionYUbicacionesRepetidas) {
  CarpetaUbicaciones carpeta;
  // The names of the settings are matched without regard to case and also one level deeper, as
  // with TimeOut inside sub. The element around them may have any name, here HTTP or c.
  carpeta.Escribe(R"(<GXLocations>
  <GXLocation name="Prueba">
    <HTTP>
      <HOST>uno.test</HOST><Port> 81x</Port><BaseUrl> /ruta/ </BaseUrl>
      <sub><TimeOut>12</TimeOut></sub><secure>1</secure><cancelonerror>3</cancelonerror>
      <Authentication><authenticationMethod>2</authenticationMethod><AuthenticationUser>u</AuthenticationUser>
        <authenticationrealm>r</authenticationrealm><authenticationpassword>p</authenticationpassword></Authentication>
    </HTTP>
  </GXLocation>
  <GXLocation name="Prueba"><c><host>dos.test</host><port>99999</port><cancelonerror>40000</cancelonerror></c></GXLocation>
  <GXLocation name="Minusculas">
    <c><authentication><authenticationuser>nadie</authenticationuser></authentication><baseurl>/</baseurl></c>
  </GXLocation>
</GXLocations>)");
  SOAPLocation* p = Obten_Ubicacion("PRUEBA");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Host, "dos.test") << "the later element wins";
  // " 81x" is read as 81: the blank is skipped and reading stops at the x. The 99999 of the second
  // element does not fit a port and is dropped, though its host is taken.
  EXPECT_EQ(p->Port, 81) << "a number out of range leaves the earlier value";
  EXPECT_EQ(p->BaseURL(), "/ruta");
  EXPECT_EQ(p->Timeout, 12);
  EXPECT_EQ(p->Secure, 1);
  // 40000 is above 32767, the largest signed 16-bit number, so the 3 of the first element stays.
  EXPECT_EQ(p->CancelOnError, 3) << "16 bits";
  EXPECT_EQ(p->AuthenticationMethod, 2);
  EXPECT_EQ(p->AuthenticationUser, "u");
  EXPECT_EQ(p->AuthenticationRealm, "r");
  EXPECT_EQ(p->AuthenticationPassword, "p");
  EXPECT_FALSE(p->Authentication) << "the block sets the credentials, not the switch";
  // The 1 in secure changes the scheme to https and leaves the port at 81.
  EXPECT_EQ(Direccion("Prueba"), "https://dos.test:81/ruta/awebservzqv");

  // A location that exists only in the file starts from localhost and port 80, not from the values
  // of the program's own location.
  SOAPLocation* m = Obten_Ubicacion("Minusculas");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->AuthenticationUser, "") << "a block in lower case is no block";
  EXPECT_EQ(m->AuthenticationMethod, 0);
  EXPECT_EQ(m->Host, "localhost");
  EXPECT_EQ(m->Port, 80);
  EXPECT_EQ(m->BaseURL(), "");
  EXPECT_EQ(Direccion("Minusculas"), "http://localhost:80/awebservzqv") << "no base path handed over";
}

TEST(Ubicaciones, ElGrupoDaLaUbicacionPropiaEnCadaConsulta) {
  CarpetaUbicaciones carpeta;
  carpeta.Escribe(("<GXLocations><GXLocation name='" + Grupo() +
                   "'><c><host>grupo.test</host><port>8181</port><baseurl>/g/</baseurl></c></GXLocation>"
                   "<GXLocation name='Suelta'><c><host>suelta.test</host></c></GXLocation></GXLocations>")
                      .toUtf8());
  SOAPLocation* u = Obten_Ubicacion(kUbicacionServicio);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->Host, "grupo.test");
  EXPECT_EQ(u->Port, 8181);
  EXPECT_EQ(u->BaseURL(), "/g");
  // u points at the stored location, so this edit reaches the collection itself. The next lookup
  // copies the group's values over it, and a change made by hand lasts only until then.
  u->Host = "cambiado";
  EXPECT_EQ(Obten_Ubicacion(kUbicacionServicio)->Host, "grupo.test") << "the group wins again";
}

// The third file breaks inside its port element, so the 1 already seen there must not reach the
// location.
TEST(Ubicaciones, ArchivoIlegibleORotoDejaLaUbicacionPropia) {
  CarpetaUbicaciones carpeta;
  const QByteArray archivos[] = {
      "not xml at all",
      "<GXLocations><GXLocation name='ZQV_WebServZQV'><c><host>a</host>",  // ends inside an element
      "<GXLocations><GXLocation name='ZQV_WebServZQV'><c><port>1</c></GXLocation>",
  };
  for (const QByteArray& xml : archivos) {
    // Escribe also forgets the previous read; without that, the result of the first file would be
    // checked three times.
    carpeta.Escribe(xml);
    SOAPLocation* u = Obten_Ubicacion(kUbicacionServicio);
    ASSERT_NE(u, nullptr) << xml.toStdString();
    EXPECT_EQ(u->Port, 8080) << xml.toStdString();
  }
}

}  // namespace
}  // namespace zqv::pruebas
