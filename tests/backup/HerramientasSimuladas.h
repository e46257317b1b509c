#pragma once
// Stand-ins for the outside programs of the sending: a "java" that runs no Java but does what
// the tool file it is given says (copy its input, fail after a partial write, or write nothing),
// and a signer that only notes its arguments. Both note the arguments they got, one per line.
#include <QDir>
#include <QFile>
#include <QString>

namespace zqv::pruebas {

inline bool Escribe_Ejecutable(const QString& ruta, const QByteArray& texto) {
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  f.write(texto);
  f.close();
  return f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Lays the stand-ins out in `carpeta`: "java", "Encripta.jar" (holding `modo`: copia, falla, nada
// or duerme, which writes part of its output and its process number to pid.txt and never ends) and
// "firma". The java stand-in writes its arguments to argumentos.txt beside the jar.
inline bool Prepara_Herramientas(const QString& carpeta, const QByteArray& modo) {
  QDir().mkpath(carpeta);
  const QDir dir(carpeta);
  QFile jar(dir.filePath(QStringLiteral("Encripta.jar")));
  if (!jar.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  jar.write(modo);
  jar.close();
  return Escribe_Ejecutable(dir.filePath(QStringLiteral("java")),
                            "#!/bin/sh\n"
                            "printf '%s\\n' \"$@\" > \"$(dirname \"$2\")/argumentos.txt\"\n"
                            "case \"$(cat \"$2\")\" in\n"
                            "  copia) cat \"$3\" > \"$4\" ;;\n"
                            "  falla) printf parcial > \"$4\"; exit 1 ;;\n"
                            "  duerme) printf parcial > \"$4\"; echo $$ > \"$(dirname \"$2\")/pid.txt\"; exec sleep 600 ;;\n"
                            "esac\n"
                            "exit 0\n") &&
         Escribe_Ejecutable(dir.filePath(QStringLiteral("firma")),
                            "#!/bin/sh\n"
                            "printf '%s\\n' \"$@\" > \"$0.txt.tmp\" && mv \"$0.txt.tmp\" \"$0.txt\"\n");
}

// Writes the sending settings, readable by the owner only unless `abierto`.
inline bool Escribe_Configuracion(const QString& ruta, const QString& texto, bool abierto = false) {
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  f.write(texto.toUtf8());
  f.close();
  auto permisos = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  if (abierto) permisos |= QFileDevice::ReadGroup | QFileDevice::ReadOther;
  return f.setPermissions(permisos);
}

inline QStringList Lee_Lineas(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString t = QString::fromUtf8(f.readAll());
  if (t.endsWith(u'\n')) t.chop(1);
  return t.split(u'\n');
}

}  // namespace zqv::pruebas
