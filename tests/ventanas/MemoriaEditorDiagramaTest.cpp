// The diagram editor opened and closed many times in one run, as a user goes back to it between
// the tables: what it holds goes with it, so the heap stays level however often it is opened.
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

// How fast the live bytes grow per opening, as most stretches of kTramo openings agree on: the
// median over every such stretch of the samples. A leak of every opening (or of every few) raises
// each stretch alike; a one-off rise (a cache of the run growing, the allocator opening an arena
// for a thread, a reply of a busy X server kept a while) raises only the few stretches that span
// it, and leaves the median where it was. The slope between the first and the last sample, which
// this replaces, read the 80 to 100 KB that the run's caches still take in the first openings
// after the warm-up (later ones on a busy machine) as one to two kilobytes an opening; over 400
// openings that growth levels off below 20 bytes an opening.
constexpr size_t kTramo = 10;
double Crecimiento_Por_Apertura(const std::vector<double>& vivos) {
  std::vector<double> pendientes;
  for (size_t i = 0; i + kTramo < vivos.size(); ++i)
    pendientes.push_back((vivos[i + kTramo] - vivos[i]) / double(kTramo));
  std::nth_element(pendientes.begin(), pendientes.begin() + pendientes.size() / 2, pendientes.end());
  return pendientes[pendientes.size() / 2];
}

TEST(CrecimientoPorApertura, UnSaltoAisladoNoEsFugaYUnaFugaDeCadaAperturaSi) {
  std::vector<double> salto(90, 1e6), fuga(90), cadaCinco(90), ruido(90);
  for (size_t i = 45; i < salto.size(); ++i) salto[i] += 96 * 1024;
  for (size_t i = 70; i < salto.size(); ++i) salto[i] += 64 * 1024;
  for (size_t i = 0; i < fuga.size(); ++i) {
    fuga[i] = 1e6 + 2048.0 * double(i) + (i % 3 == 0 ? 3000 : -1500);
    cadaCinco[i] = 1e6 + 10240.0 * double(i / 5);
    ruido[i] = 1e6 + (i % 2 ? 4000 : -4000);
  }
  EXPECT_LT(Crecimiento_Por_Apertura(salto), 1.0);
  EXPECT_LT(std::abs(Crecimiento_Por_Apertura(ruido)), 1.0);
  EXPECT_NEAR(Crecimiento_Por_Apertura(fuga), 2048, 300);
  EXPECT_NEAR(Crecimiento_Por_Apertura(cadaCinco), 2048, 1);
}

// The first openings fill what the program keeps once for the run (fonts, styles, the pictures
// of the tools); after them every opening gives back all it took. A kilobyte an opening is far
// below what a single kept window or drawing holds (a leak of 2 KiB an opening fails here), and
// far above the noise of the allocator's own bookkeeping.
TEST_F(MemoriaEditorDiagrama, AbrirYCerrarElEditorCienVecesNoRetieneMemoria) {
  Cierra(ui::Forms::Busca(QStringLiteral("frm_reg1")));
  Guarda_Diagrama();
  constexpr int kCalentamiento = 10, kAperturas = 100;
  constexpr double kTolerancia = 1024;
  for (int i = 0; i < kCalentamiento; ++i) {
    Abre_Y_Cierra();
    if (HasFatalFailure()) return;
  }
  std::vector<double> vivos{Bytes_Vivos()};
  for (int i = kCalentamiento; i < kAperturas; ++i) {
    Abre_Y_Cierra();
    if (HasFatalFailure()) return;
    vivos.push_back(Bytes_Vivos());
  }
  const double porApertura = Crecimiento_Por_Apertura(vivos);
  EXPECT_LT(porApertura, kTolerancia) << "cada apertura del editor retiene " << porApertura << " bytes (de "
                                      << vivos.front() << " a " << vivos.back() << " bytes vivos)";
}

}  // namespace
}  // namespace zqv::pruebas
