/*
 * Gives the add-in tests a connected Connect that needs neither a real host nor real windows.
 * ConnectPrueba chains a registry file in a temporary folder, the note-taking ServiciosNotas, a
 * Modulo over both and a Connect, and connects it to a fake application. Tests change settings
 * with Ajusta and the host's current object with Objeto, call Connect, and then read the notes, or
 * the buffer and counters through PruebaConnect. The free functions judge the resulting markup by
 * schema and by counting pieces.
 */
#pragma once
// A connection object over a scratch registry, a stand-in host application and windows that
// only take notes; and the schema check of markup with xmllint.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <map>

#include "addin/Ajustes.h"
#include "addin/Connect.h"
#include "addin/RegistroArchivo.h"
#include "addin/anfitrion/ObjetosAnfitrion.h"

namespace ostrivale {

// Reaches the connection object's writers and builders.
class PruebaConnect {
 public:
  // Keeps only a reference, so the Connect must outlive this object. The accessors hand out
  // references too: a test can set a counter before it calls a writer.
  explicit PruebaConnect(Connect& c) : c_(c) {}
  std::string& xml() { return c_.ribbonXml_; }
  std::int32_t& spacerCount() { return c_.spacerCount_; }
  std::int32_t& menuSeparatorCount() { return c_.menuSeparatorCount_; }
  std::int32_t& menuCount() { return c_.menuCount_; }
  std::int32_t& menuMode() { return c_.menuMode_; }
  void AddControlXml(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                     const std::string& e) {
    c_.AddControlXml(a, b, c, d, e);
  }
  void AddIconControlXml(const std::string& a, const std::string& b, const std::string& c,
                         const std::string& d, const std::string& e) {
    c_.AddIconControlXml(a, b, c, d, e);
  }
  void AddComboBoxXml(const std::string& a, const std::string& b) { c_.AddComboBoxXml(a, b); }
  void BeginButtonGroupXml(const std::string& a) { c_.BeginButtonGroupXml(a); }
  void AddSpacerButtonXml(const std::string& a, const std::string& b) { c_.AddSpacerButtonXml(a, b); }
  void AddMenuSeparatorXml() { c_.AddMenuSeparatorXml(); }
  void BeginMenuXml(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    c_.BeginMenuXml(a, b, c, d);
  }
  void AddDynamicMenuXml(const std::string& a, const std::string& b, const std::string& c) {
    c_.AddDynamicMenuXml(a, b, c);
  }
  void EndMenuXml(bool b) { c_.EndMenuXml(b); }
  void AddClassicMenus(std::int32_t m) { c_.AddClassicMenus(m); }

 private:
  Connect& c_;
};

class ServiciosNotas : public Servicios {
 public:
  void MuestraRefresco(std::function<void()> alTick) override {
    ++refrescosMostrados;
    // While loaded, a repeated call is counted but keeps the first callback.
    if (!cargado) tick = std::move(alTick);
    cargado = true;
  }
  void DescargaRefresco() override {
    cargado = false;
    // From here on tick is empty, and calling it would throw std::bad_function_call; tests look at
    // cargado first.
    tick = nullptr;
  }
  void MuestraAcercaDe() override { ++acercaDe; }
  void MsgBox(const std::string& texto, const std::string& titulo, Icono) override {
    // The title is stored first, the reverse of the parameter order.
    mensajes.push_back({titulo, texto});
  }

  int refrescosMostrados = 0;
  bool cargado = false;
  std::function<void()> tick;  // the refresh timer, while loaded
  int acercaDe = 0;
  std::vector<std::pair<std::string, std::string>> mensajes;
};

class ConnectPrueba : public ::testing::Test {
 protected:
  ConnectPrueba()
      : registro(dir.filePath(QStringLiteral("registro.ini"))), modulo(registro, servicios), connect(modulo) {
    app = com::Crea<anfitrion::AplicacionFalsa>();
    connect.AddinInstance_OnConnection(app.get(), 1, nullptr, nullptr);
  }

  // Settings not named keep their earlier value, so a test can change one and build again with the
  // same connect.
  void Ajusta(const std::map<std::string, std::string>& valores) {
    for (const auto& [clave, valor] : valores)
      registro.EscribeTexto(ClaveAjustes("Quelmaris", "Ostrivale"), clave, valor);
  }
  void Objeto(std::int32_t tipo, std::set<std::string> pulsados = {}) {
    app->tipoObjeto = tipo;
    app->pulsados = std::move(pulsados);
  }

  // Members are built in this order and destroyed in reverse: registro needs dir, modulo needs
  // registro and servicios, and connect needs modulo.
  QTemporaryDir dir;
  RegistroArchivo registro;
  ServiciosNotas servicios;
  Modulo modulo;
  Connect connect;
  com::Ref<anfitrion::AplicacionFalsa> app;
};

// The published ribbon schema is outside test data kept beside the repository, not in it: a
// clone alone has no schema to check against, and a test that needs it says so and is skipped.
#define ZQV_REQUIERE_ESQUEMA()                                                                      \
  do {                                                                                              \
    if (!QFileInfo::exists(QStringLiteral(ZQV_ADDIN_ESQUEMA)))                                      \
      GTEST_SKIP() << "the published ribbon schema is not there to check against: " ZQV_ADDIN_ESQUEMA; \
  } while (false)

// xmllint's verdict on the markup against the published ribbon schema: empty when it validates.
inline std::string ErroresEsquema(const std::string& xml) {
  QTemporaryDir dir;
  const QString archivo = dir.filePath(QStringLiteral("cinta.xml"));
  QFile f(archivo);
  // Failing to write the file or to run xmllint also gives a text, so it does not pass for valid
  // markup.
  if (!f.open(QIODevice::WriteOnly)) return "cannot write the markup";
  f.write(QByteArray::fromStdString(xml));
  f.close();
  QProcess p;
  p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                      QStringLiteral(ZQV_ADDIN_ESQUEMA), archivo});
  if (!p.waitForFinished(30000)) return "xmllint did not run";
  if (p.exitCode() == 0) return {};
  return p.readAllStandardError().toStdString();
}

inline int Cuenta(const std::string& texto, const std::string& pieza) {
  int n = 0;
  // Moves on by one character, so overlapping pieces count: "aa" is found twice in "aaa".
  for (auto i = texto.find(pieza); i != std::string::npos; i = texto.find(pieza, i + 1)) ++n;
  return n;
}

}  // namespace ostrivale
