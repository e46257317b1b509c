#include "addin/RegistroArchivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <stdexcept>

#include "platform/sys/EscrituraArchivo.h"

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

[[noreturn]] void Falla(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

QByteArray Lee_Archivo(const QString& ruta, bool* leido) {
  QFile f(ruta);
  *leido = true;
  if (!f.exists()) return {};
  if (!f.open(QIODevice::ReadOnly)) {
    *leido = false;
    return {};
  }
  const QByteArray datos = f.readAll();
  *leido = f.error() == QFileDevice::NoError;
  return datos;
}

QMap<QString, QVariant> Valores(const QString& ruta) {
  QSettings s(ruta, QSettings::IniFormat);
  QMap<QString, QVariant> m;
  for (const QString& k : s.allKeys()) m.insert(k, s.value(k));
  return m;
}

}  // namespace

template <class F>
void RegistroArchivo::Cambia(F&& cambio) {
  const bool propio = !cambios_;
  if (propio) Comienza_Cambios();
  try {
    cambio();
  } catch (...) {
    if (propio) Descarta_Cambios();
    throw;
  }
  if (propio) Confirma_Cambios();
}

QString RegistroArchivo::Actual() const { return cambios_ ? copia_ : archivo_; }

void RegistroArchivo::Espera(const QString& clave) {
  // As the file reads the value back: a text with a comma reads as a list.
  const QVariant v = QSettings(copia_, QSettings::IniFormat).value(clave);
  if (!v.isValid())
    Falla(QStringLiteral("No se pudo preparar el cambio del archivo de registro %1").arg(archivo_));
  esperado_.insert(clave, v);
}

void RegistroArchivo::Comienza_Cambios() {
  if (cambios_) return;
  // The changes are made by the settings reader itself, in a copy apart from the user's file: it
  // keeps every entry of other programs as it reads them, and the user's file is not touched
  // until the whole new file is known.
  auto dir = std::make_unique<QTemporaryDir>();
  if (!dir->isValid())
    Falla(QStringLiteral("No se pudo preparar el cambio del archivo de registro %1").arg(archivo_));
  bool leido = false;
  QByteArray original = Lee_Archivo(archivo_, &leido);
  if (!leido) Falla(QStringLiteral("No se pudo leer el archivo de registro %1").arg(archivo_));
  const QString copia = dir->filePath(QStringLiteral("RegistroUsuario.ini"));
  if (zqv::sys::Escribe_Archivo(copia, original) != 0)
    Falla(QStringLiteral("No se pudo preparar el cambio del archivo de registro %1").arg(archivo_));
  esperado_ = Valores(copia);
  original_ = std::move(original);
  copia_ = copia;
  cambios_ = std::move(dir);
}

void RegistroArchivo::Descarta_Cambios() {
  cambios_.reset();
  copia_.clear();
  original_.clear();
  esperado_.clear();
}

void RegistroArchivo::Confirma_Cambios() {
  if (!cambios_) return;
  struct Limpia {
    RegistroArchivo& r;
    ~Limpia() { r.Descarta_Cambios(); }
  } limpia{*this};
  bool leido = false;
  const QByteArray nuevo = Lee_Archivo(copia_, &leido);
  // The copy holds what the changes meant, every other entry included, or nothing is written.
  if (!leido || Valores(copia_) != esperado_)
    Falla(QStringLiteral("No se pudo preparar el cambio del archivo de registro %1").arg(archivo_));
  if (nuevo == original_) return;
  const QFileInfo destino(archivo_);
  if (!QDir().mkpath(destino.absolutePath()))
    Falla(
        QStringLiteral("No se pudo crear la carpeta del archivo de registro %1").arg(destino.absolutePath()));
  zqv::sys::ArchivoNuevo archivo(archivo_);
  const bool escrito =
      archivo.open(QIODevice::WriteOnly) && archivo.write(nuevo) == nuevo.size() && archivo.Confirma(false);
  if (escrito) {
    // Read back before it takes the file's place: what the disk kept is what was meant.
    const QByteArray devuelto = Lee_Archivo(archivo.Lado(), &leido);
    if (!leido || devuelto != nuevo) {
      archivo.Descarta();
      Falla(QStringLiteral("No se pudo escribir el archivo de registro %1").arg(archivo_));
    }
    if (archivo.Coloca()) return;
  }
  if (archivo.Motivo() == zqv::sys::MotivoEscritura::Lleno)
    Falla(zqv::sys::Texto_Sin_Espacio(QStringLiteral("el archivo ") + QDir::toNativeSeparators(archivo_)) +
          QStringLiteral(" No se cambió nada: libere espacio en el disco y vuelva a intentarlo."));
  Falla(QStringLiteral("No se pudo escribir el archivo de registro %1: %2")
            .arg(archivo_, archivo.errorString()));
}

RegistroArchivo::RegistroArchivo(QString archivo) : archivo_(std::move(archivo)) {}

QString RegistroArchivo::ArchivoDelUsuario() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Ostrivale/RegistroUsuario.ini");
}

std::optional<std::string> RegistroArchivo::LeeTexto(const std::string& clave,
                                                     const std::string& valor) const {
  QSettings s(Actual(), QSettings::IniFormat);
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
  QSettings s(Actual(), QSettings::IniFormat);
  s.beginGroup(Grupo(clave));
  const QString t = s.value(NombreValor(valor)).toString();
  if (!t.startsWith(kMarcaDword)) return std::nullopt;
  bool ok = false;
  const uint n = t.mid(kMarcaDword.size()).toUInt(&ok);
  if (!ok) return std::nullopt;
  return n;
}

void RegistroArchivo::Fija_Valor(const std::string& clave, const std::string& valor, const QString& t) {
  Cambia([&] {
    QSettings s(Actual(), QSettings::IniFormat);
    s.beginGroup(Grupo(clave));
    s.setValue(NombreValor(valor), t);
    Escribe(s);
    Espera(Grupo(clave) + QLatin1Char('/') + NombreValor(valor));
  });
}

void RegistroArchivo::EscribeTexto(const std::string& clave, const std::string& valor,
                                   const std::string& texto) {
  // A text that happens to begin like a number's mark keeps its own mark.
  QString t = QString::fromStdString(texto);
  if (t.startsWith(kMarcaDword) || t.startsWith(QLatin1String("sz:"))) t.prepend(QLatin1String("sz:"));
  Fija_Valor(clave, valor, t);
}

void RegistroArchivo::EscribeDword(const std::string& clave, const std::string& valor, std::uint32_t numero) {
  const QString t = kMarcaDword + QString::number(numero);
  Fija_Valor(clave, valor, t);
}

void RegistroArchivo::BorraClave(const std::string& clave) {
  const QString g = Grupo(clave);
  const int corte = g.lastIndexOf(QLatin1Char('/'));
  Cambia([&] {
    QSettings s(Actual(), QSettings::IniFormat);
    if (corte >= 0) s.beginGroup(g.left(corte));
    s.remove(g.mid(corte + 1));
    Escribe(s);
    for (auto it = esperado_.begin(); it != esperado_.end();)
      it = it.key() == g || it.key().startsWith(g + QLatin1Char('/')) ? esperado_.erase(it) : std::next(it);
  });
}

bool RegistroArchivo::ExisteClave(const std::string& clave) const {
  QSettings s(Actual(), QSettings::IniFormat);
  s.beginGroup(Grupo(clave));
  return !s.childKeys().isEmpty() || !s.childGroups().isEmpty();
}

std::vector<std::string> RegistroArchivo::SubClaves(const std::string& clave) const {
  QSettings s(Actual(), QSettings::IniFormat);
  s.beginGroup(Grupo(clave));
  std::vector<std::string> r;
  for (QString g : s.childGroups())
    r.push_back(g.replace(QStringLiteral("%2F"), QStringLiteral("/")).toStdString());
  return r;
}

}  // namespace ostrivale
