// The diagram editor opened and closed many times in one run, as a user goes back to it between
// the tables: what it holds goes with it, so the heap stays level however often it is opened.
#include <malloc.h>

#include <QCoreApplication>
#include <QPointer>

#include "sections/sec1/LienzoDiagrama.h"
#include "sections/sec1/diagrama/AlmacenDiagrama.h"
#include "sections/sec1/diagrama/Diagrama.h"
#include "sections/sec1/frmSec1_1.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// Bytes the allocator has handed out and not had back, in every arena, large blocks included: a
// count of what is live, not of what the process happens to keep mapped.
double Bytes_Vivos() {
  const struct mallinfo2 m = mallinfo2();
  return double(m.uordblks) + double(m.hblkhd);
}

class MemoriaEditorDiagrama : public ProgramaEnVentanas {
 protected:
  // A stored diagram of the report with a few named processes, so that each opening draws it.
  void Guarda_Diagrama() {
    Ejecuta(QStringLiteral("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_num, diag_nomb) "
                           "VALUES (?, 1, '1', 'Fundición')"),
            {kClave});
    diagrama::Diagrama d;
    float x = 1000;
    for (int p = 1; p <= 4; ++p) {
      const int b = diagrama::Agrega_Proceso(d, x, 1000, true);
      d.Node(b).text = QStringLiteral("Proceso %1").arg(p);
      d.Node(b + diagrama::kDesplazamientoEtiqueta).text = QString::number(p);
      x += 3000;
    }
    diagrama::Guarda_Diagrama_En_Base_De_Datos(d, 1);
  }

  // Opens the editor from the registry and closes it again, as the section menu and the window's
  // close box do; the editor and what it freed on closing are gone when this returns.
  void Abre_Y_Cierra() {
    QPointer<ui::Forma> editor = Abre(QStringLiteral("frmSec1_1"));
    ASSERT_TRUE(editor);
    ASSERT_TRUE(qobject_cast<sec1::frmSec1_1*>(editor.data())->AddFlow1->Modelo().Count() > 0);
    Cierra(editor);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(editor);
  }
};

// The first openings fill what the program keeps once for the run (fonts, styles, the pictures
// of the tools); after them every opening gives back all it took. A kilobyte an opening over 90
// openings is far below what a single kept window or drawing holds, and far above the noise of
// the allocator's own bookkeeping.
TEST_F(MemoriaEditorDiagrama, AbrirYCerrarElEditorCienVecesNoRetieneMemoria) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  Guarda_Diagrama();
  constexpr int kCalentamiento = 10, kAperturas = 100;
  constexpr double kTolerancia = 1024;
  for (int i = 0; i < kCalentamiento; ++i) {
    Abre_Y_Cierra();
    if (HasFatalFailure()) return;
  }
  malloc_trim(0);
  const double antes = Bytes_Vivos();
  for (int i = kCalentamiento; i < kAperturas; ++i) {
    Abre_Y_Cierra();
    if (HasFatalFailure()) return;
  }
  malloc_trim(0);
  const double porApertura = (Bytes_Vivos() - antes) / (kAperturas - kCalentamiento);
  EXPECT_LT(porApertura, kTolerancia) << "cada apertura del editor retiene " << porApertura << " bytes";
}

}  // namespace
}  // namespace zqv::pruebas
