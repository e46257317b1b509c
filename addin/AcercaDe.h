#pragma once
// What the about box shows and how it answers the pointer and the clicks, apart from the window
// that draws it.
#include <functional>
#include <string>

#include "addin/Registro.h"

namespace ostrivale {

// The add-in's version, three numbers.
std::string VersionComplemento();

// The maker's web address and support e-mail, read from the add-in's per-user settings.
struct DatosFabricante {
  std::string web;
  std::string correo;
  static DatosFabricante Lee(const Registro& registro);
};

// True when the file's stamp can be read: it exists and is reachable.
bool Existe_Archivo(const std::string& ruta);

class AcercaDe {
 public:
  enum Puntero { PunteroPredeterminado = 0, PunteroEspera = 11, PunteroPropio = 99 };

  struct Acciones {
    std::function<void()> descarga;                   // closes the window
    std::function<void(const std::string&)> abreUrl;  // hands an address to the desktop
    std::function<void(const std::string& texto, const std::string& titulo)> avisaError;
  };

  AcercaDe(std::string carpeta, DatosFabricante fabricante, Acciones acciones);

  // The load steps: texts, and which of the optional files are there.
  void Form_Load();

  std::string Caption() const { return caption_; }
  std::string lblTitle() const { return titulo_; }
  std::string lblVersion() const { return version_; }
  std::string lblDisclaimer() const { return "Website: "; }
  std::string Label1() const { return fabricante_.web; }
  // The hand pointer's file, empty when the folder has none.
  std::string RutaPuntero() const { return rutaPuntero_; }
  // The skin's file, empty when the folder has none.
  std::string RutaPiel() const { return rutaPiel_; }

  int MousePointer() const { return puntero_; }
  void SetMousePointer(int puntero) { puntero_ = puntero; }
  bool Label1Subrayado() const { return subrayado_; }

  void Label1_MouseMove();
  void PushButton22_MouseMove();
  void Form_MouseMove();
  void Label1_Click();
  void PushButton22_Click();

  // Only web pages open from the link: the address comes from a setting, and handing the
  // desktop anything else could start a program.
  static bool EsDireccionWeb(const std::string& url);

 private:
  std::string carpeta_;
  DatosFabricante fabricante_;
  Acciones acciones_;
  std::string caption_, titulo_, version_, rutaPuntero_, rutaPiel_;
  int puntero_ = PunteroPredeterminado;
  bool subrayado_ = true;
};

}  // namespace ostrivale
