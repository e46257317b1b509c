#pragma once
// Named service locations: where the client sends its requests. A built-in location, which the
// optional file location.xml in the current folder can change or stand beside, is read once per run.
// A location may take every setting from a group location, at each lookup.
#include <QString>

namespace zqv::servicioweb {

class ClienteHttp;
class LectorXml;

class SOAPLocation {
 public:
  QString Name;
  QString Host;  // empty: not set
  // A full TCP port: ports above 32767 are ordinary ones (ephemeral ports start at 32768).
  int Port = -1;
  short Secure = -1;  // 0 plain HTTP, another value HTTPS, -1 not set
  short CancelOnError = 0;
  QString GroupLocation;
  short Timeout = -1;
  bool Authentication = false;
  short AuthenticationMethod = -1;
  QString AuthenticationRealm;
  QString AuthenticationUser;
  QString AuthenticationPassword;

  // Stored trimmed and without one final "/"; "/" alone is stored empty.
  void SetBaseURL(const QString& valor);
  QString BaseURL() const { return baseURL_; }

 private:
  QString baseURL_;
};

// The name of the location the verification request uses.
extern const QString kUbicacionServicio;
// The settings (state folder's cfrg, section [SERVICIOWEB]) that give the verification server's
// host, port and base path to the built-in location, and their values when a setting is missing.
extern const QString kSeccionServicioWeb;
extern const QString kClaveHostServicio;
extern const QString kClavePuertoServicio;
extern const QString kClaveRutaServicio;
extern const QString kHostServicioPredeterminado;
extern const QString kPuertoServicioPredeterminado;
extern const QString kRutaServicioPredeterminada;

// The verification server's host: the setting, or its default.
QString Host_Servidor_Verificacion();

// The location of that name (letter case aside), or nullptr with gnErrorSoap 45529 "Invalid location
// name.". The first lookup of the run reads location.xml. The object is the one the collection holds.
SOAPLocation* Obten_Ubicacion(const QString& nombre);
// Builds the collection: the built-in location, then the file's locations.
void Carga_Ubicaciones(LectorXml& lector);
// On a start element, applies every setting met up to its end tag; returns the element's name.
QString Lee_Elemento_Ubicacion(LectorXml& lector, SOAPLocation& ubicacion);
// Replaces the location's settings by those of its group location, when the collection holds it.
void Hereda_Ubicacion_De_Grupo(SOAPLocation* ubicacion);
// Hands the client what the location sets; nothing when the name is unknown.
void Configura_Cliente_HTTP(const QString& nombre, ClienteHttp& cliente);

// Forgets the collection, so the next lookup reads location.xml again (tests change folders).
void Reinicia_Ubicaciones();

}  // namespace zqv::servicioweb
