#include "core/ui/RegistroCriterios.h"

#include "core/Criterios.h"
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

bool Registra_Criterio_Por_Bandera(short n, bool paso, const QString& titulo) {
  const CriterioAnotado a = Anota_Criterio(n, paso, {}, false, QLatin1Char('O'));
  if (!a.fallo) return true;
  if (a.alto || a.bandera.startsWith(QLatin1Char('W'))) ui::MsgBox(a.mensaje, ui::vbInformation, titulo);
  return !a.alto;
}

}  // namespace zqv::core
