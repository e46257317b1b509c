/*
 * Keeps the table of service locations and sets up an HTTP client from one of them. The first
 * Obten_Ubicacion fills the table: a built-in location made from the program's settings, then
 * whatever location.xml adds or changes. Each lookup copies in the settings of the location's
 * group, if it has one in the table, and sets gnErrorSoap and gsMensajeErrorSoap to tell whether
 * the name was found. The table owns the locations, so the pointers handed out last until it is
 * reloaded or reset.
 */
#include "webservice/Ubicaciones.h"

#include <QMap>
#include <cmath>
#include <memory>
#include <optional>

#include "core/Configuracion.h"
#include "core/FormatoTexto.h"
#include "webservice/ClienteHttp.h"
#include "webservice/EstadoSoap.h"
#include "webservice/LectorXml.h"
#include "webservice/RutinasTexto.h"

namespace zqv::servicioweb {

const QString kUbicacionServicio = QStringLiteral("ZQV_WebServZQV");
const QString kSeccionServicioWeb = QStringLiteral("[SERVICIOWEB]");
const QString kClaveHostServicio = QStringLiteral("HOST");
const QString kClavePuertoServicio = QStringLiteral("PUERTO");
const QString kClaveRutaServicio = QStringLiteral("RUTABASE");
const QString kHostServicioPredeterminado = QStringLiteral("verificacion.kambirot.example");
const QString kPuertoServicioPredeterminado = QStringLiteral("8080");
const QString kRutaServicioPredeterminada = QStringLiteral("/ZqvWebPrueba/servlet/");

namespace {

const QString kArchivoUbicaciones = QStringLiteral("location.xml");

bool gbUbicacionesCargadas = false;
// Keyed by the name in lower case: names are compared without regard to case.
QMap<QString, std::shared_ptr<SOAPLocation>> gcolUbicaciones;

// The result is borrowed from the table and is null for an unknown name.
SOAPLocation* Busca(const QString& nombre) {
  auto it = gcolUbicaciones.find(nombre.toLower());
  return it == gcolUbicaciones.end() ? nullptr : it->get();
}

// A location whose name differs only in case from one already held takes its place.
SOAPLocation* Agrega(std::shared_ptr<SOAPLocation> u) {
  SOAPLocation* p = u.get();
  gcolUbicaciones.insert(u->Name.toLower(), std::move(u));
  return p;
}

// A setting of the service's section, or its default when missing (or its file unreadable).
QString Ajuste(const QString& clave, const QString& predeterminado) {
  QString valor;
  try {
    valor = core::Lee_Configuracion(kSeccionServicioWeb, clave);
  } catch (...) {
  }
  return valor.isEmpty() ? predeterminado : valor;
}

std::shared_ptr<SOAPLocation> Ubicacion_Integrada() {
  auto u = std::make_shared<SOAPLocation>();
  const QString host = Host_Servidor_Verificacion();
  QString puerto = Ajuste(kClavePuertoServicio, kPuertoServicioPredeterminado);
  const double numero = std::nearbyint(core::Val_Guardado(puerto));
  // Written as a negated range so that a value that is not a number fails it too. A port of 70000,
  // for instance, falls back to the default.
  if (!(numero >= 0 && numero <= 65535)) puerto = kPuertoServicioPredeterminado;
  const QString ruta = Ajuste(kClaveRutaServicio, kRutaServicioPredeterminada);
  u->Name = kUbicacionServicio;
  u->Host = host;
  u->Port = int(std::nearbyint(core::Val_Guardado(puerto)));
  u->SetBaseURL(ruta);
  u->Secure = 0;
  u->Timeout = 0;
  u->CancelOnError = 0;
  u->Authentication = false;
  u->AuthenticationMethod = 0;
  // This names the group whose settings replace the built-in ones: a location in the file with
  // this same text as its name, such as LOC:host:8080/base/, is picked up by
  // Hereda_Ubicacion_De_Grupo. The path goes in as configured, with the final slash that
  // SetBaseURL drops.
  u->GroupLocation = QStringLiteral("LOC:") + host + QLatin1Char(':') + QString::number(u->Port) + ruta;
  return u;
}

std::shared_ptr<SOAPLocation> Ubicacion_Nueva(const QString& nombre) {
  auto u = std::make_shared<SOAPLocation>();
  u->Name = nombre;
  u->Host = QStringLiteral("localhost");
  u->Port = 80;
  // SetBaseURL turns "/" into an empty path, so Configura_Cliente_HTTP leaves the client's base
  // path alone unless the file gives one.
  u->SetBaseURL(QStringLiteral("/"));
  u->Secure = 0;
  u->Timeout = 0;
  u->CancelOnError = 0;
  u->AuthenticationMethod = 0;
  return u;
}

// The number leading the text, rounded; none when it is outside the field's range, so a wrong number
// in the file leaves the setting as it was.
std::optional<int> Numero(const QString& texto, int minimo, int maximo) {
  // With the default rounding mode halves go to the even number, so 2.5 gives 2.
  const double v = std::nearbyint(core::Val_Guardado(texto));
  if (!(v >= minimo && v <= maximo)) return std::nullopt;
  return int(v);
}

// The limits are those of a short, so 40000 is ignored instead of wrapping to a negative number.
void Asigna(short& campo, const QString& texto) {
  if (const auto n = Numero(texto, -32768, 32767)) campo = short(*n);
}

// -1 is let through because Configura_Cliente_HTTP takes it as "leave the client's port as it is".
void Asigna_Puerto(int& campo, const QString& texto) {
  if (const auto n = Numero(texto, -1, 65535)) campo = *n;
}

QString Clave(const QString& nombre) { return Sin_Blancos_Finales(nombre).toLower(); }

// Applies one setting element of a group; false when the name is no setting.
bool Aplica_Ajuste(SOAPLocation& u, const QString& nombre, const QString& texto) {
  const QString c = Clave(nombre);
  if (c == QLatin1String("host"))
    u.Host = texto;
  else if (c == QLatin1String("port"))
    Asigna_Puerto(u.Port, texto);
  else if (c == QLatin1String("baseurl"))
    u.SetBaseURL(texto);
  else if (c == QLatin1String("secure"))
    Asigna(u.Secure, texto);
  else if (c == QLatin1String("timeout"))
    Asigna(u.Timeout, texto);
  else if (c == QLatin1String("cancelonerror"))
    Asigna(u.CancelOnError, texto);
  else
    return false;
  return true;
}

// Inside an open authentication element, up to its end tag.
void Lee_Autenticacion(LectorXml& lector, SOAPLocation& u) {
  u.AuthenticationMethod = 0;
  // An element without children has no end node, so reading on would run into the elements after
  // it.
  if (lector.Es_Vacio()) return;
  const QString nombre = lector.Nombre();
  int profundidad = 0;
  while (lector.Lee() > 0) {
    if (lector.Tipo_Nodo() == LectorXml::kFinElemento) {
      if (profundidad == 0 && lector.Nombre() == nombre) return;
      --profundidad;
      continue;
    }
    if (lector.Tipo_Nodo() != LectorXml::kInicioElemento) continue;
    // Only elements with children are counted, as they alone bring an end node to count back down.
    if (!lector.Es_Vacio()) ++profundidad;
    const QString c = Clave(lector.Nombre());
    if (c == QLatin1String("authenticationmethod"))
      Asigna(u.AuthenticationMethod, lector.Texto());
    else if (c == QLatin1String("authenticationuser"))
      u.AuthenticationUser = lector.Texto();
    else if (c == QLatin1String("authenticationrealm"))
      u.AuthenticationRealm = lector.Texto();
    else if (c == QLatin1String("authenticationpassword"))
      u.AuthenticationPassword = lector.Texto();
  }
}

}  // namespace

// One final slash is dropped, so "/a/" is kept as "/a".
void SOAPLocation::SetBaseURL(const QString& valor) {
  QString v = valor.trimmed();
  if (v.endsWith(QLatin1Char('/'))) v.chop(1);
  baseURL_ = v;
}

QString Host_Servidor_Verificacion() { return Ajuste(kClaveHostServicio, kHostServicioPredeterminado); }

SOAPLocation* Obten_Ubicacion(const QString& nombre) {
  if (!gbUbicacionesCargadas) {
    LectorXml lector;
    lector.Abre_Archivo(kArchivoUbicaciones);
    Carga_Ubicaciones(lector);
    if (lector.Codigo_Error() == 0) lector.Cierra();
  }
  SOAPLocation* u = Busca(nombre);
  // Done at each lookup, so a later change in the group reaches its members the next time they are
  // asked for.
  Hereda_Ubicacion_De_Grupo(u);
  if (u) {
    gnErrorSoap = 0;
    gsMensajeErrorSoap.clear();
  } else {
    gnErrorSoap = 45529;
    gsMensajeErrorSoap = QStringLiteral("Invalid location name.");
  }
  return u;
}

void Carga_Ubicaciones(LectorXml& lector) {
  // Set before anything is read: the loop below calls Obten_Ubicacion, which would otherwise start
  // loading again without end.
  gbUbicacionesCargadas = true;
  gcolUbicaciones.clear();
  Agrega(Ubicacion_Integrada());
  // An unreadable file is no failure here: the built-in location is already in the table and
  // remains usable.
  if (lector.Codigo_Error() != 0) return;
  const QString raiz = QStringLiteral("GXLocations");
  if (lector.Salta_A(LectorXml::kInicioElemento, raiz) <= 0 || lector.Es_Vacio()) return;
  while (lector.Lee() > 0) {
    const QString nombre = Sin_Blancos_Finales(lector.Nombre());
    if (lector.Tipo_Nodo() == LectorXml::kFinElemento && nombre == raiz) return;
    if (lector.Tipo_Nodo() != LectorXml::kInicioElemento || nombre != QLatin1String("GXLocation")) continue;
    const QString nombreUbicacion = lector.Atributo(QStringLiteral("name"));
    // A name already in the table, the built-in one included, is changed in place, so settings the
    // file does not mention keep their values.
    SOAPLocation* u = Obten_Ubicacion(nombreUbicacion);
    if (!u) u = Agrega(Ubicacion_Nueva(nombreUbicacion));
    // The group is dropped so that the next lookup does not overwrite the settings read from the
    // file.
    u->GroupLocation.clear();
    // With no end node to stop at, the inner loop would swallow the following location.
    if (lector.Es_Vacio()) continue;
    while (lector.Lee() > 0) {
      if (lector.Tipo_Nodo() == LectorXml::kFinElemento &&
          Sin_Blancos_Finales(lector.Nombre()) == QLatin1String("GXLocation"))
        break;
      if (lector.Tipo_Nodo() == LectorXml::kInicioElemento) Lee_Elemento_Ubicacion(lector, *u);
    }
  }
}

// Reads one group of settings up to its end tag and returns the group's name. Groups inside it are
// entered as well: with Host and then Extra holding Port, Host is applied at depth 0, Extra raises
// the depth to 1, Port is applied, and Extra's end brings it back to 0, so the next end tag closes
// the group.
QString Lee_Elemento_Ubicacion(LectorXml& lector, SOAPLocation& ubicacion) {
  if (lector.Tipo_Nodo() != LectorXml::kInicioElemento) return QString();
  const QString inicio = lector.Nombre();
  // An element without children holds no setting of its own: only those inside a group count.
  if (lector.Es_Vacio()) return inicio;
  int profundidad = 0;
  while (lector.Lee() > 0) {
    if (lector.Tipo_Nodo() == LectorXml::kFinElemento) {
      if (profundidad == 0) break;
      --profundidad;
      continue;
    }
    if (lector.Tipo_Nodo() != LectorXml::kInicioElemento) continue;
    if (Sin_Blancos_Finales(lector.Nombre()) == QLatin1String("Authentication")) {
      // This consumes the element's end tag too, so the depth must not be raised for it.
      Lee_Autenticacion(lector, ubicacion);
      continue;
    }
    if (!lector.Es_Vacio()) {
      ++profundidad;
      continue;
    }
    // Names that are no setting are passed over without an error.
    Aplica_Ajuste(ubicacion, lector.Nombre(), lector.Texto());
  }
  return inicio;
}

// The group's values replace the location's own, and only one level is followed: a group of the
// group is not looked up. When the group is not in the table, the location keeps what it has.
void Hereda_Ubicacion_De_Grupo(SOAPLocation* u) {
  if (!u || Sin_Blancos_Finales(u->GroupLocation).isEmpty()) return;
  const SOAPLocation* g = Busca(u->GroupLocation);
  if (!g || g == u) return;
  u->Host = g->Host;
  u->Port = g->Port;
  u->SetBaseURL(g->BaseURL());
  u->Secure = g->Secure;
  u->Timeout = g->Timeout;
  u->CancelOnError = g->CancelOnError;
  u->Authentication = g->Authentication;
  u->AuthenticationMethod = g->AuthenticationMethod;
  u->AuthenticationRealm = g->AuthenticationRealm;
  u->AuthenticationUser = g->AuthenticationUser;
  u->AuthenticationPassword = g->AuthenticationPassword;
}

// Passes on the settings that hold something: a blank text or -1 leaves the client's own value,
// while 0 is handed over. An unknown name leaves the client untouched, with the error set by
// Obten_Ubicacion.
void Configura_Cliente_HTTP(const QString& nombre, ClienteHttp& cliente) {
  const SOAPLocation* u = Obten_Ubicacion(nombre);
  if (gnErrorSoap != 0 || !u) return;
  if (!Sin_Blancos_Finales(u->Host).isEmpty()) cliente.Establece_Host(u->Host);
  if (u->Port != -1) cliente.Establece_Puerto(u->Port);
  if (!Sin_Blancos_Finales(u->BaseURL()).isEmpty()) cliente.Establece_Ruta_Base(u->BaseURL());
  if (u->Secure != -1) cliente.Establece_Seguro(u->Secure);
  if (u->Timeout != -1) cliente.Establece_Espera(u->Timeout);
  if (u->Authentication)
    cliente.Agrega_Autenticacion(u->AuthenticationMethod, u->AuthenticationRealm, u->AuthenticationUser,
                                 u->AuthenticationPassword);
}

// The next lookup builds the table again from the settings and the file. Pointers obtained earlier
// are no longer valid after this.
void Reinicia_Ubicaciones() {
  gbUbicacionesCargadas = false;
  gcolUbicaciones.clear();
}

}  // namespace zqv::servicioweb
