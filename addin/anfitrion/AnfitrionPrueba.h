#pragma once
// A host of our own: it finds the add-ins the current user registered, loads each library,
// connects it, takes its ribbon markup and calls every callback the markup names, the way the
// office host does at its start.
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <string>

namespace ostrivale::anfitrion {

struct OpcionesAnfitrion {
  QString libreria;  // the library to register first and unregister at the end
  bool registra = false;
  bool desregistra = false;
  bool esperaTimer = false;  // watch the refresh timer while connected and after disconnecting
  std::string nombre = "Microsoft Office Access";
  std::int32_t tipoObjeto = 0;
  std::set<std::string> pulsados;
  QString salida;  // folder for ribbon.xml and one file per dynamic menu's content
};

struct InformeAnfitrion {
  QStringList fallos;
  QStringList bitacora;  // one line per call, for the reader
  QString xml;
  std::map<QString, QString> contenidos;  // getContent callback → content
  std::map<QString, bool> visibles;       // getVisible callback → answer
  QStringList mensajes;                   // texts of the message boxes the add-in showed
  bool acercaDeMostrado = false;
  int invalidacionesConectado = 0;
  int invalidacionesDesconectado = 0;
  bool refrescoEnEsquina = false;
  bool descargable = false;
  bool entradaTrasDesregistro = true;
};

InformeAnfitrion EjecutaAnfitrion(const OpcionesAnfitrion& opciones);

}  // namespace ostrivale::anfitrion
