#pragma once
// The usual way a save command records the outcome of one of the report's verification
// criteria and tells the user when it failed. The recording itself is core::Anota_Criterio.
#include <QString>
#include <functional>
#include <vector>

namespace zqv::core {

// One criterion a save records, and how its failure is shown (see Registra_Criterio).
struct CriterioGuardado {
  short n = 0;
  bool paso = true;
  QString titulo;
  std::function<QString(QString)> completa;
  bool soloConBandera = false;
  QString aviso;
  bool conBandera = false;
};

// A message a recorded criterion leaves for the user.
struct AvisoCriterio {
  QString texto, titulo;
};

// Records the criteria inside the caller's transaction, so that they are kept or undone with the
// save they judge; their messages are returned to be shown once it is committed, so that no
// window waits on the user while the file is held for writing. Database errors pass to the caller.
std::vector<AvisoCriterio> Anota_Criterios(const std::vector<CriterioGuardado>& criterios);
void Muestra_Avisos_Criterios(const std::vector<AvisoCriterio>& avisos);

// Records criterion `n` for the open report. Nothing happens when the report has no row for it.
// A pass stores "1" and kCriterioCorrecto; a failure stores "0" and the criterion's message,
// rewritten by `completa` when given (handed the whole answer, "$" and flag, with `conBandera`),
// and shows it under `titulo` unless `soloConBandera` and the criterion's presentation flag is
// not "A". A non-empty `aviso` is shown in the box in place of the stored message.
void Registra_Criterio(short n, bool paso, const QString& titulo,
                       const std::function<QString(QString)>& completa = {}, bool soloConBandera = false,
                       const QString& aviso = {}, bool conBandera = false);

class CambiosPendientes;

// A table window's save and the criteria that judge it, as one command: `guarda` writes (and may
// reload the window from what it wrote; false when its own checks or a refused row stopped it),
// `criterios` records the criteria. Both run in one transaction, and every message they leave that
// asks nothing (the criteria's, a refusal's) is shown once the file is let go. A failure of the
// file anywhere ends the whole command: nothing is stored, the user is told it as a save's, and
// the window's edits count as unsaved again (`deshecho` runs), so that it asks before it closes.
// True when everything was stored.
bool Guarda_Con_Criterios(const QString& origen, const std::function<void()>& deshecho,
                          const std::function<bool()>& guarda, const std::function<void()>& criterios);
// The same for a window whose edits `cambios` keeps.
bool Guarda_Con_Criterios(const QString& origen, CambiosPendientes& cambios,
                          const std::function<bool()>& guarda, const std::function<void()>& criterios);

// The registration pages' reading of the presentation flag: a failure flagged "O" is shown under
// `titulo` and stops the save (false; its message is not stored), one flagged "W" is shown and
// stored, any other is only stored.
bool Registra_Criterio_Por_Bandera(short n, bool paso, const QString& titulo);

}  // namespace zqv::core
