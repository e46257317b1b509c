/*
 * Holds the state and the answers of the about box without any window code. The caller gives it a
 * folder, the maker's details and three callbacks; Form_Load then fills in the caption, title,
 * version and file paths, which are empty until it runs. Mouse moves only change the pointer and
 * underline fields, which the window reads back, while clicks go out through the callbacks.
 */
#include "addin/AcercaDe.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "addin/Ajustes.h"
#include "addin/Modulo.h"

namespace ostrivale {

std::string VersionComplemento() {
  return std::to_string(OSTRIVALE_VERSION_MAJOR) + "." + std::to_string(OSTRIVALE_VERSION_MINOR) + "." +
         std::to_string(OSTRIVALE_VERSION_PATCH);
}

DatosFabricante DatosFabricante::Lee(const Registro& registro) {
  return {GetSetting(registro, "Quelmaris", "Ostrivale", "Website", ""),
          GetSetting(registro, "Quelmaris", "Ostrivale", "Support E-mail", "")};
}

bool Existe_Archivo(const std::string& ruta) {
  // This overload reports a missing or unreachable file in ec instead of throwing; the time itself
  // is not used.
  std::error_code ec;
  static_cast<void>(std::filesystem::last_write_time(ruta, ec));
  return !ec;
}

AcercaDe::AcercaDe(std::string carpeta, DatosFabricante fabricante, Acciones acciones)
    : carpeta_(std::move(carpeta)), fabricante_(std::move(fabricante)), acciones_(std::move(acciones)) {}

void AcercaDe::Form_Load() {
  const std::string puntero = carpeta_ + "/HAND-M.CUR";
  rutaPuntero_ = Existe_Archivo(puntero) ? puntero : std::string();
  caption_ = "About";
  const std::string piel = carpeta_ + "/x/o.cjs";
  rutaPiel_ = Existe_Archivo(piel) ? piel : std::string();
  version_ = "Version " + VersionComplemento();
  titulo_ = kTituloProducto;
}

void AcercaDe::Label1_MouseMove() {
  subrayado_ = true;
  puntero_ = PunteroPropio;
}

void AcercaDe::PushButton22_MouseMove() {
  // Moving over the button must not replace a wait pointer set through SetMousePointer.
  if (puntero_ != PunteroEspera) puntero_ = PunteroPropio;
}

void AcercaDe::Form_MouseMove() {
  subrayado_ = false;
  if (puntero_ != PunteroEspera) puntero_ = PunteroPredeterminado;
}

bool AcercaDe::EsDireccionWeb(const std::string& url) {
  std::string minusculas = url;
  std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* esquema : {"http://", "https://"})
    if (minusculas.rfind(esquema, 0) == 0 && minusculas.size() > std::string(esquema).size()) return true;
  return false;
}

void AcercaDe::Label1_Click() {
  // The desktop's answer is not reported, as a link that does not open is no error of ours.
  if (EsDireccionWeb(fabricante_.web) && acciones_.abreUrl) acciones_.abreUrl(fabricante_.web);
}

void AcercaDe::PushButton22_Click() {
  try {
    // An unset callback throws std::bad_function_call here, which the catch below reports like any
    // other standard exception.
    acciones_.descarga();
  } catch (const std::exception& e) {
    // The window stays open and the host goes on; the user is told whom to write to.
    if (acciones_.avisaError)
      acciones_.avisaError(std::string(e.what()) +
                               "\r\nin Ostrivale.Form1.PushButton22_Click at line 1\r\r"
                               "Please email screenshot of this message to " +
                               fabricante_.correo,
                           "Application Error");
  }
}

}  // namespace ostrivale
