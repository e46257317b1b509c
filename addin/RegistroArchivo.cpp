#include "addin/RegistroArchivo.h"

#include <QSettings>
#include <QStandardPaths>
#include <stdexcept>

namespace ostrivale {

namespace {

// Registry paths use "\"; the INI file nests groups with "/", so a "/" inside a key's own name
// is written escaped lest it read as a separator.
QString Grupo(const std::string& clave) {
  QString g = QString::fromStdString(clave);
  g.replace(QLatin1Char('/'), QStringLiteral("%2F"));
  g.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (g.endsWith(QLatin1Char('/'))) g.chop(1);
  return g;
}

// The default value has no name; the file needs one.
QString NombreValor(const std::string& valor) {
  if (valor.empty()) return QStringLiteral("(Default)");
  QString v = QString::fromStdString(valor);
  v.replace(QLatin1Char('/'), QStringLiteral("%2F"));
  return v;
}

// Numbers are stored with a mark so that a text that looks like a number stays a text.
const QString kMarcaDword = QStringLiteral("dword:");

// A change the file did not take is a failure of the write, not a success: the registration
// that reported it done while the host found nothing, or found the add-in still there, misleads.
void Escribe(QSettings& s) {
  s.sync();
  if (s.status() != QSettings::NoError)
    throw std::runtime_error("No se pudo escribir el archivo de registro " + s.fileName().toStdString());
}

}  // namespace

RegistroArchivo::RegistroArchivo(QString archivo) : archivo_(std::move(archivo)) {}

QString RegistroArchivo::ArchivoDelUsuario() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Ostrivale/RegistroUsuario.ini");
}

std::optional<std::string> RegistroArchivo::LeeTexto(const std::string& clave,
                                                     const std::string& valor) const {
  QSettings s(archivo_, QSettings::IniFormat);
  s.beginGroup(Grupo(clave));
  const QVariant v = s.value(NombreValor(valor));
  if (!v.isValid()) return std::nullopt;
  const QString t = v.toString();
  if (t.startsWith(kMarcaDword)) return std::nullopt;
  if (t.startsWith(QLatin1String("sz:"))) return t.mid(3).toStdString();
  return t.toStdString();
}

std::optional<std::uint32_t> RegistroArchivo::LeeDword(const std::string& clave,
                                                       const std::string& valor) const {
  QSettings s(archivo_, QSettings::IniFormat);
  s.beginGroup(Grupo(clave));
  const QString t = s.value(NombreValor(valor)).toString();
  if (!t.startsWith(kMarcaDword)) return std::nullopt;
  bool ok = false;
  const uint n = t.mid(kMarcaDword.size()).toUInt(&ok);
  if (!ok) return std::nullopt;
  return n;
}

void RegistroArchivo::EscribeTexto(const std::string& clave, const std::string& valor,
                                   const std::string& texto) {
  QSettings s(archivo_, QSettings::IniFormat);
  s.beginGroup(Grupo(clave));
  // A text that happens to begin like a number's mark keeps its own mark.
  QString t = QString::fromStdString(texto);
  if (t.startsWith(kMarcaDword) || t.startsWith(QLatin1String("sz:"))) t.prepend(QLatin1String("sz:"));
  s.setValue(NombreValor(valor), t);
  Escribe(s);
}

void RegistroArchivo::EscribeDword(const std::string& clave, const std::string& valor, std::uint32_t numero) {
  QSettings s(archivo_, QSettings::IniFormat);
  s.beginGroup(Grupo(clave));
  s.setValue(NombreValor(valor), kMarcaDword + QString::number(numero));
  Escribe(s);
}

void RegistroArchivo::BorraClave(const std::string& clave) {
  const QString g = Grupo(clave);
  const int corte = g.lastIndexOf(QLatin1Char('/'));
  QSettings s(archivo_, QSettings::IniFormat);
  if (corte >= 0) s.beginGroup(g.left(corte));
  s.remove(g.mid(corte + 1));
  Escribe(s);
}

bool RegistroArchivo::ExisteClave(const std::string& clave) const {
  QSettings s(archivo_, QSettings::IniFormat);
  s.beginGroup(Grupo(clave));
  return !s.childKeys().isEmpty() || !s.childGroups().isEmpty();
}

std::vector<std::string> RegistroArchivo::SubClaves(const std::string& clave) const {
  QSettings s(archivo_, QSettings::IniFormat);
  s.beginGroup(Grupo(clave));
  std::vector<std::string> r;
  for (QString g : s.childGroups())
    r.push_back(g.replace(QStringLiteral("%2F"), QStringLiteral("/")).toStdString());
  return r;
}

}  // namespace ostrivale
