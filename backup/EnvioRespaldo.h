#pragma once
// The window-free steps of sending a backup: the settings of the outside encryption tool and
// signing command, the argument vectors they are started with, the checks on their results and
// on the destination the user chose. Nothing here logs or shows the encryption password.
#include <QString>
#include <QStringList>

#include "platform/sys/Procesos.h"

namespace zqv::db {
class Database;
}

namespace zqv::backup {

// The file, inside the application folder, that holds the sending settings. It carries the
// encryption password, so it is only read when no one but its owner can read or change it.
QString Ruta_Configuracion_Envio();

struct ConfiguracionEnvio {
  // The Java runtime; "java" from the search path when the setting is blank.
  QString java;
  // The encryption tool (a .jar); relative paths are taken inside the application folder.
  QString encriptador;
  // The password the encryption tool expects as its last argument.
  QString clave;
  // The signing command: a program and its arguments, where "{archivo}" and "{entidad}" stand
  // for the delivered file and the establishment's state code. Empty when none is configured.
  QString firma;
  QStringList argumentosFirma;
};

// Reads the sending settings from `ruta`; a missing file configures nothing. False with a
// message in `*error` when the file can be read or written by others than its owner, or cannot
// be read.
bool Lee_Configuracion_Envio(const QString& ruta, ConfiguracionEnvio* config, QString* error);

// The program and argument vector that encrypt `entrada` into `salida`: the runtime with
// "-jar", the tool, the input, the output and the password, each one argument.
struct Comando {
  QString programa;
  QStringList argumentos;
};
Comando Comando_Encripcion(const ConfiguracionEnvio& config, const QString& entrada, const QString& salida);

// The signing command for the delivered file and state code; an empty program when none is set.
Comando Comando_Firma(const ConfiguracionEnvio& config, const QString& archivo, const QString& entidad);

// The encryption only counts when the tool ended by itself with code 0 and left a non-empty
// output file.
bool Encripcion_Correcta(int codigoSalida, const QString& salida);

// Runs the encryption and waits, with the window events going on; `espera` shows the wait and may
// cancel it, which ends the tool. A tool or password left unconfigured fails at once. On failure
// or cancel a partial output the tool left is removed, so no one delivers it, and `*error` says
// what went wrong (never with the password).
bool Encripta_Respaldo(const ConfiguracionEnvio& config, const QString& entrada, const QString& salida,
                       QString* error, const sys::EsperaPrograma& espera = {});

// The year a backup name carries: the report header's year when there is one, else the last
// four characters of the system key, else nothing.
QString Anio_Nombre_Respaldo(const QString& anioEncabezado, const QString& claveSistema);

// The first reason why `carpeta` cannot take the backup `nombre` (without extension), or an empty
// text when it can.
QString Motivo_Destino_Invalido(const QString& carpeta, const QString& nombre);

// The state code of the establishment's own address, any year; empty when it has none.
QString Entidad_Establecimiento(db::Database& base, const QString& nra);

}  // namespace zqv::backup
