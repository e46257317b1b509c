/*
 * Turns the settings in the sending ini file into the command lines that encrypt and sign a
 * backup, and runs the encryption one. Lee_Configuracion_Envio fills a ConfiguracionEnvio that the
 * caller then passes to the other steps, so it has to run first; no state is kept between calls.
 * Encripta_Respaldo builds its command with Comando_Encripcion, waits for the program and lets
 * Encripcion_Correcta judge the result, while Comando_Firma only builds its command and leaves the
 * running to the caller. The remaining functions answer separate questions about the backup's
 * name, its destination folder and the establishment's state code.
 */
#include "backup/EnvioRespaldo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/Procesos.h"

namespace zqv::backup {

namespace {

const QString kArchivoConfiguracion = QStringLiteral("envio.ini");
const QString kMarcaArchivo = QStringLiteral("{archivo}");
const QString kMarcaEntidad = QStringLiteral("{entidad}");

// An empty setting stays empty instead of becoming the application folder, because
// Encripta_Respaldo and Comando_Firma take an empty path to mean "not configured".
QString Ruta_En_Aplicacion(const QString& ruta) {
  if (ruta.isEmpty() || QDir::isAbsolutePath(ruta)) return ruta;
  return sys::Ruta_Aplicacion(ruta);
}

}  // namespace

QString Ruta_Configuracion_Envio() { return sys::Ruta_Aplicacion(kArchivoConfiguracion); }

bool Lee_Configuracion_Envio(const QString& ruta, ConfiguracionEnvio* config, QString* error) {
  *config = ConfiguracionEnvio();
  const QFileInfo info(ruta);
  // These defaults are set before the existence test so that a missing file still yields a usable
  // runtime and argument list. The tool and its password stay empty, and Encripta_Respaldo reports
  // that later.
  config->java = QStringLiteral("java");
  config->argumentosFirma = {kMarcaArchivo, kMarcaEntidad};
  if (!info.exists()) return true;
  // The password is in this file: one that others may read has let it out, and one that others
  // may write could swap the programs it names.
  const auto ajenos =
      QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  // Tested before the file is parsed: on refusal the caller gets no password or program path from
  // it, only the defaults above.
  if (info.permissions() & ajenos) {
    *error = QStringLiteral("La configuración de envío '") + ruta +
             QStringLiteral(
                 "' puede ser leída o modificada por otros usuarios; permita su acceso "
                 "sólo a su propietario (chmod 600).");
    return false;
  }
  QSettings s(ruta, QSettings::IniFormat);
  if (!info.isReadable() || s.status() != QSettings::NoError) {
    *error = QStringLiteral("No se pudo leer la configuración de envío '") + ruta + QStringLiteral("'.");
    return false;
  }
  config->java = s.value(QStringLiteral("encriptador/java")).toString().trimmed();
  if (config->java.isEmpty()) config->java = QStringLiteral("java");
  config->encriptador =
      Ruta_En_Aplicacion(s.value(QStringLiteral("encriptador/programa")).toString().trimmed());
  // The ini reader splits an unquoted value at its commas; a password may hold them.
  const QVariant clave = s.value(QStringLiteral("encriptador/clave"));
  // A value written as ab,cd arrives as the list "ab", "cd" and is joined back to "ab,cd". Unlike
  // the paths, the password is not trimmed.
  config->clave = clave.typeId() == QMetaType::QStringList ? clave.toStringList().join(QLatin1Char(','))
                                                           : clave.toString();
  config->firma = Ruta_En_Aplicacion(s.value(QStringLiteral("firma/programa")).toString().trimmed());
  // Here the split at commas is wanted: each item becomes one argument of the signing program. A
  // key that is present replaces the default list whole.
  if (s.contains(QStringLiteral("firma/argumentos")))
    config->argumentosFirma = s.value(QStringLiteral("firma/argumentos")).toStringList();
  else
    config->argumentosFirma = {kMarcaArchivo, kMarcaEntidad};
  return true;
}

Comando Comando_Encripcion(const ConfiguracionEnvio& config, const QString& entrada, const QString& salida) {
  // The tool takes its password only on the command line; that is its interface.
  return {config.java, {QStringLiteral("-jar"), config.encriptador, entrada, salida, config.clave}};
}

Comando Comando_Firma(const ConfiguracionEnvio& config, const QString& archivo, const QString& entidad) {
  if (config.firma.isEmpty()) return {};
  Comando c{config.firma, {}};
  // Each configured argument stays one argument; only the marks inside it are replaced.
  for (QString a : config.argumentosFirma) {
    // The loop variable is a copy, so the configuration keeps its marks for the next file. An
    // argument "--in={archivo}" with /tmp/mi reporte.zqv becomes "--in=/tmp/mi reporte.zqv", still
    // one argument despite the blank.
    a.replace(kMarcaArchivo, archivo);
    a.replace(kMarcaEntidad, entidad);
    c.argumentos << a;
  }
  return c;
}

bool Encripcion_Correcta(int codigoSalida, const QString& salida) {
  const QFileInfo info(salida);
  return codigoSalida == 0 && info.isFile() && info.size() > 0;
}

bool Encripta_Respaldo(const ConfiguracionEnvio& config, const QString& entrada, const QString& salida,
                       QString* error, const sys::EsperaPrograma& espera) {
  if (config.encriptador.isEmpty() || config.clave.isEmpty()) {
    *error = QStringLiteral("No están configurados el programa de encripción y su clave en '") +
             Ruta_Configuracion_Envio() + QStringLiteral("'.");
    return false;
  }
  if (!QFileInfo(config.encriptador).isFile()) {
    *error = QStringLiteral("No se encontró el programa de encripción '") + config.encriptador +
             QStringLiteral("'.");
    return false;
  }
  // Must be asked before the tool runs, since afterwards its own output would count as existing. A
  // file that was already there is not deleted on failure.
  const bool existia = QFileInfo::exists(salida);
  const Comando c = Comando_Encripcion(config, entrada, salida);
  const int codigo = sys::Ejecuta_Programa_Y_Espera(c.programa, c.argumentos, QString(), espera);
  if (Encripcion_Correcta(codigo, salida)) return true;
  if (!existia) QFile::remove(salida);
  // The special codes come before the general nonzero test, which would report -1 as the tool's
  // own exit code. The last branch is reached only with code 0, when the output is missing, empty
  // or no regular file.
  if (codigo == sys::kProgramaCancelado)
    *error = QStringLiteral("Se canceló la encripción: el programa de encripción se detuvo antes de terminar.");
  else if (codigo == -1)
    *error = QStringLiteral("No se pudo ejecutar el programa de encripción con '") + config.java +
             QStringLiteral("', o no terminó por sí mismo.");
  else if (codigo != 0)
    *error = QStringLiteral("El programa de encripción terminó con el código ") + QString::number(codigo) +
             QStringLiteral(".");
  else
    *error =
        QStringLiteral("El programa de encripción no generó el archivo '") + salida + QStringLiteral("'.");
  return false;
}

QString Anio_Nombre_Respaldo(const QString& anioEncabezado, const QString& claveSistema) {
  if (!anioEncabezado.isEmpty()) return anioEncabezado;
  // A key ending in 2012 gives "2012"; one ending in 20B2 gives an empty text. The digits are
  // returned as text, so leading zeros stay, and a key shorter than four characters is taken
  // whole.
  const QString cola = claveSistema.right(4);
  bool numero = false;
  cola.toLong(&numero);
  return numero ? cola : QString();
}

QString Motivo_Destino_Invalido(const QString& carpeta, const QString& nombre) {
  // Cleaning both paths removes trailing separators and ".." steps, so another spelling of the
  // application folder is still recognized.
  const QString limpia = QDir::cleanPath(carpeta);
  if (limpia.compare(QDir::cleanPath(sys::Carpeta_Aplicacion()), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Seleccione otra ruta para sus archivos");
  if (limpia.startsWith(QLatin1Char('a'), Qt::CaseInsensitive))
    return QStringLiteral("Seleccione una ruta en su disco duro");
  const QDir dir(carpeta);
  // The name comes without extension because two files are checked: for "R2012", both R2012.zqv
  // and R2012.doc must be absent from the folder.
  if (QFileInfo::exists(dir.filePath(nombre + QStringLiteral(".zqv"))))
    return QStringLiteral(
        "El respaldo electrónico ya existe en ésta ruta, cambie de nombre o elimine el archivo antes de "
        "continuar ");
  if (QFileInfo::exists(dir.filePath(nombre + QStringLiteral(".doc"))))
    return QStringLiteral(
        "El documento ya existe en ésta ruta, cambie de nombre o elimine el archivo antes de continuar");
  return QString();
}

QString Entidad_Establecimiento(db::Database& base, const QString& nra) {
  if (nra.isEmpty()) return QString();
  // The query has no year condition and no order, so when several years have an address, the first
  // row the database returns decides.
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT entidad_federativa FROM DIRECCION WHERE ident_pgral = ? AND tipo_persona = 'M'"),
      {nra}, db::dbOpenSnapshot);
  QString entidad;
  if (!rs.Eof()) entidad = rs[QStringLiteral("entidad_federativa")].toString();
  rs.Close();
  return entidad;
}

}  // namespace zqv::backup
