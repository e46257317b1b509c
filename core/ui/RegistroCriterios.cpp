#include "core/ui/RegistroCriterios.h"

#include "core/Criterios.h"
#include "core/Globales.h"
#include "core/ui/CambiosPendientes.h"
#include "platform/db/Database.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/ServicioUI.h"

namespace zqv::core {

std::vector<AvisoCriterio> Anota_Criterios(const std::vector<CriterioGuardado>& criterios) {
  std::vector<AvisoCriterio> avisos;
  for (const CriterioGuardado& c : criterios) {
    const CriterioAnotado a = Anota_Criterio(c.n, c.paso, c.completa, c.conBandera);
    if (a.fallo && (!c.soloConBandera || a.bandera == QLatin1String("A")))
      avisos.push_back({c.aviso.isEmpty() ? a.mensaje : c.aviso, c.titulo});
  }
  return avisos;
}

void Muestra_Avisos_Criterios(const std::vector<AvisoCriterio>& avisos) {
  for (const AvisoCriterio& a : avisos) ui::MsgBox(a.texto, ui::vbInformation, a.titulo);
}

void Registra_Criterio(short n, bool paso, const QString& titulo,
                       const std::function<QString(QString)>& completa, bool soloConBandera,
                       const QString& aviso, bool conBandera) {
  Muestra_Avisos_Criterios(Anota_Criterios({{n, paso, titulo, completa, soloConBandera, aviso, conBandera}}));
}

bool Guarda_Con_Criterios(const QString& origen, const std::function<void()>& deshecho,
                          const std::function<bool()>& guarda, const std::function<void()>& criterios) {
  ui::MensajesEnEspera mensajes;
  bool escrito = false;
  bool entero = false;
  try {
    entero = ui::Ejecuta_Orden(ui::ClaseOrden::Guardado, origen, [&] {
      db::Transaccion transaccion(G().gdbBase);
      if (!guarda()) return;
      criterios();
      transaccion.Commit();
      escrito = true;
    });
  } catch (...) {
    // Any other error undid the save as well: what the window shows is the user's edits still,
    // whatever its reload from the undone rows marked, and the error goes on to be told.
    if (deshecho) deshecho();
    mensajes.Muestra();
    throw;
  }
  // Undone, the rows the window may have reloaded from the save are the user's edits again.
  if (!entero && deshecho) deshecho();
  mensajes.Muestra();
  return entero && escrito;
}

bool Guarda_Con_Criterios(const QString& origen, CambiosPendientes& cambios,
                          const std::function<bool()>& guarda, const std::function<void()>& criterios) {
  return Guarda_Con_Criterios(
      origen, [&cambios, guardado = cambios.Guardado()] { cambios.Restaura_Guardado(guardado); }, guarda,
      criterios);
}

bool Registra_Criterio_Por_Bandera(short n, bool paso, const QString& titulo) {
  const CriterioAnotado a = Anota_Criterio(n, paso, {}, false, QLatin1Char('O'));
  if (!a.fallo) return true;
  if (a.alto || a.bandera.startsWith(QLatin1Char('W'))) ui::MsgBox(a.mensaje, ui::vbInformation, titulo);
  return !a.alto;
}

}  // namespace zqv::core
