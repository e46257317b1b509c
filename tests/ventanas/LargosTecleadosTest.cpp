// Every box and cell editor of every registered window, in real windows: a key it does not take is
// refused with a message that says what it takes, never dropped without a word, whether the box's
// key filter refuses it, the box is full to its length or the key is the first on a cell (an
// accented capital opens the cell's editor as any letter does). The boxes are found by walking the form
// registry, each window's boxes and the editor each grid column opens (pop-up editors included),
// so a window added later is covered as it is registered. A box that takes no typing, disabled or
// locked, looks it.
#include <QApplication>
#include <QPointer>
#include <cstdio>
#include <map>

#include "core/ui/RegistroFormas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextBox.h"
#include "tests/ventanas/Aspecto.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/ProgramaEnVentanas.h"

namespace zqv::pruebas {
namespace {

// The one-line or multi-line box that holds the keyboard focus, with the length it takes (0: any).
struct CajaConLargo {
  QPointer<QWidget> caja;
  int largo = 0;
  QString Texto() const {
    if (auto* t = qobject_cast<ui::TextBox*>(caja)) return t->Text();
    if (auto* m = qobject_cast<ui::TextBoxMultiLinea*>(caja)) return m->Text();
    return {};
  }
  void Fija(const QString& texto) const {
    if (auto* t = qobject_cast<ui::TextBox*>(caja)) {
      t->SetText(texto);
      t->setCursorPosition(int(texto.size()));
    } else if (auto* m = qobject_cast<ui::TextBoxMultiLinea*>(caja)) {
      m->SetText(texto);
      m->moveCursor(QTextCursor::End);
    }
  }
};

CajaConLargo Con_Largo(QWidget* w) {
  if (auto* t = qobject_cast<ui::TextBox*>(w); t && !t->Locked()) return {t, t->MaxLength()};
  if (auto* m = qobject_cast<ui::TextBoxMultiLinea*>(w); m && !m->Locked()) return {m, m->MaxLength()};
  return {};
}

// Keys a key filter may refuse: signs outside the common sets of names and codes, and accented
// letters, which the Spanish layout types.
const QString& Teclas_De_Prueba() {
  static const QString teclas = QString::fromUtf8("%;'\"#*=?!(+áÉñü°");
  return teclas;
}

class LargoTecleado : public ProgramaEnVentanas, public ::testing::WithParamInterface<QString> {
 protected:
  int revisadas = 0;
  int filtradas = 0;
  int aspectos = 0;

  // Each key of the probe typed alone into the box in focus: the box takes it (in another case,
  // as a box of capitals does) or says why not; a key that left nothing and said nothing was
  // dropped without a word.
  void Revisa_Caracteres(const std::string& donde, const CajaConLargo& caja) {
    ++filtradas;
    for (const QChar c : Teclas_De_Prueba()) {
      if (!caja.caja || QApplication::focusWidget() != caja.caja.data()) return;
      caja.Fija(QString());
      const qsizetype mensajes = servicio->Mensajes().size();
      real::Escribe(QString(c));
      if (!caja.caja) return;
      if (caja.Texto().compare(QString(c), Qt::CaseInsensitive) == 0) continue;
      EXPECT_GT(servicio->Mensajes().size(), mensajes)
          << donde << ": la tecla '" << QString(c).toStdString() << "' no entró y nada dijo por qué (quedó \""
          << caja.Texto().toStdString() << "\")";
    }
    if (caja.caja) caja.Fija(QString());
  }

  // The box holding the focus, filled to its length with a character it took as typed, meets one
  // more of it: the box takes it (a number box, whose number its own rules bound, lifts its length)
  // or keeps its text and says why. `tecla` is the key already typed into it.
  void Revisa_Lleno(const std::string& donde, const CajaConLargo& caja, QChar tecla) {
    const QString lleno(caja.largo, tecla);
    caja.Fija(lleno);
    if (caja.Texto() != lleno) return;  // a box whose own rules rewrite such a text
    ++revisadas;
    const qsizetype mensajes = servicio->Mensajes().size();
    Escribe(QString(tecla));
    ASSERT_TRUE(caja.caja) << donde;
    if (caja.Texto() == lleno + tecla) return;
    EXPECT_EQ(caja.Texto(), lleno) << donde;
    EXPECT_GT(servicio->Mensajes().size(), mensajes)
        << donde << ": lleno a sus " << caja.largo << " caracteres, dejó de tomar teclas sin decir por qué";
    if (servicio->Mensajes().size() > mensajes && servicio->Mensajes().back().contains(u"a lo más")) {
      EXPECT_EQ(servicio->Mensajes().back(), QStringLiteral("Este campo admite a lo más %1 caracteres.").arg(caja.largo))
          << donde;
    }
  }

  // The key that the box in focus took as typed: a letter, else a digit; none when it took neither.
  QChar Tecla_Que_Toma(const CajaConLargo& caja) {
    for (const QChar c : {QChar(u'A'), QChar(u'1')}) {
      caja.Fija(QString());
      const qsizetype mensajes = servicio->Mensajes().size();
      Escribe(QString(c));
      if (!caja.caja) return {};
      if (caja.Texto() == QString(c) && servicio->Mensajes().size() == mensajes) return c;
    }
    return {};
  }

  void Recorre_Grid(QPointer<ui::Forma> forma, ui::FlexGrid& grid) {
    QPointer<ui::FlexGrid> vivo(&grid);
    if (grid.Rows() <= grid.FixedRows()) return;
    const int fila = grid.FixedRows();
    for (int c = grid.FixedCols(); vivo && forma && forma->Cargada() && c < grid.Cols(); ++c) {
      if (grid.ColWidth(c) <= 0 || !grid.isVisible()) continue;
      const QString antes = grid.TextMatrix(fila, c);
      const QList<QWidget*> abiertas = Emergentes_Visibles(forma);
      Clic_Celda(grid, fila, c);
      const std::string columna = QStringLiteral("%1 %2 %3").arg(forma->Name(), grid.objectName()).arg(c).toStdString();
      // The first key opens the cell's editor, an accented capital as any letter (a word may begin
      // with it): the editor holds it or says why not. Enter opens it where letters open nothing.
      const qsizetype mensajes = servicio->Mensajes().size();
      real::Escribe(QStringLiteral("É"));
      if (!vivo) return;
      if (QApplication::focusWidget() == vivo.data() && servicio->Mensajes().size() == mensajes) {
        Escribe(QStringLiteral("A"));
        const CajaConLargo abierta = Con_Largo(QApplication::focusWidget());
        EXPECT_FALSE(abierta.caja && abierta.caja != vivo.data() &&
                     abierta.Texto().compare(QStringLiteral("A"), Qt::CaseInsensitive) == 0)
            << columna << ": \"É\" no abrió el editor que \"A\" abre, y nada dijo";
      } else if (const CajaConLargo abierta = Con_Largo(QApplication::focusWidget());
                 abierta.caja && abierta.caja != vivo.data() && servicio->Mensajes().size() == mensajes) {
        EXPECT_TRUE(abierta.Texto().contains(QStringLiteral("É"), Qt::CaseInsensitive))
            << columna << ": el editor que \"É\" abrió tiene \"" << abierta.Texto().toStdString() << '"';
      }
      if (!vivo) return;
      if (QApplication::focusWidget() == vivo.data()) Tecla(Qt::Key_Return);
      const CajaConLargo caja = Con_Largo(QApplication::focusWidget());
      if (caja.caja && caja.caja != vivo.data()) {
        const std::string donde = columna + " (" + caja.caja->objectName().toStdString() + ")";
        Revisa_Caracteres(donde, caja);
        if (caja.caja && caja.largo > 0)
          if (const QChar tecla = Tecla_Que_Toma(caja); !tecla.isNull()) Revisa_Lleno(donde, caja, tecla);
        if (caja.caja) caja.Fija(QString());
      }
      if (!forma || !forma->Cargada() || !vivo) return;
      if (QWidget* foco = QApplication::focusWidget(); foco && foco != vivo.data()) Tecla(Qt::Key_Escape);
      Cierra_Emergentes_Nuevas(forma, abiertas);
      Sincroniza();
      if (forma && forma->Cargada() && vivo) grid.SetTextMatrix(fila, c, antes);
    }
  }

  // A disabled or locked box of the window does not look like one of its boxes that takes typing:
  // a click on it moves nothing, and the keys would go on into the box left.
  void Revisa_Aspecto(ui::Forma& forma) {
    std::map<QString, QRgb> abiertas;
    QList<QWidget*> cerradas;
    for (QWidget* w : forma.findChildren<QWidget*>()) {
      if (!w->isVisible() || w->width() < 12 || w->height() < 12) continue;
      bool bloqueada = false;
      if (auto* t = qobject_cast<ui::TextBox*>(w)) bloqueada = t->Locked();
      else if (auto* m = qobject_cast<ui::TextBoxMultiLinea*>(w)) bloqueada = m->Locked();
      else continue;
      if (bloqueada || !w->isEnabled())
        cerradas << w;
      else
        abiertas.emplace(QString::fromLatin1(w->metaObject()->className()), Fondo(*w));
    }
    for (QWidget* w : cerradas) {
      const auto abierta = abiertas.find(QString::fromLatin1(w->metaObject()->className()));
      if (abierta == abiertas.end()) continue;
      ++aspectos;
      EXPECT_NE(Fondo(*w), abierta->second)
          << forma.Name().toStdString() << ' ' << w->objectName().toStdString()
          << (w->isEnabled() ? ", bloqueada," : ", deshabilitada,") << " se ve como una caja que toma lo tecleado";
    }
  }

  void Recorre_Cajas(QPointer<ui::Forma> forma) {
    QList<QPointer<QWidget>> cajas;
    for (QWidget* w : forma->findChildren<QWidget*>())
      // A box placed outside its window's visible area (a cell editor parked there) is no box a
      // user can click.
      if (Con_Largo(w).caja && w->isVisible() && w->isEnabled() && !w->visibleRegion().isEmpty()) cajas << w;
    for (const QPointer<QWidget>& w : cajas) {
      if (!forma || !forma->Cargada()) return;
      if (!w || !w->isVisible() || !w->isEnabled()) continue;
      const CajaConLargo caja = Con_Largo(w);
      const QString antes = caja.Texto();
      Clic(w);
      if (QApplication::focusWidget() != w) continue;
      const std::string donde = (forma->Name() + u' ' + w->objectName()).toStdString();
      Revisa_Caracteres(donde, caja);
      if (caja.caja && caja.largo > 0)
        if (const QChar tecla = Tecla_Que_Toma(caja); !tecla.isNull()) Revisa_Lleno(donde, caja, tecla);
      if (caja.caja) caja.Fija(antes);
    }
  }
};

TEST_P(LargoTecleado, UnaTeclaQueNoEntraSeRechazaConSuRazon) {
  const QString nombre = GetParam();
  Con_Ventana(nombre, [&](QPointer<ui::Forma> forma) {
    Revisa_Aspecto(*forma);
    for (ui::FlexGrid* grid : forma->findChildren<ui::FlexGrid*>())
      if (forma && grid->isVisible()) Recorre_Grid(forma, *grid);
    if (forma && forma->Cargada()) Recorre_Cajas(forma);
    RecordProperty("cajas_con_largo", revisadas);
    RecordProperty("cajas_con_filtro", filtradas);
    RecordProperty("cajas_cerradas", aspectos);
    std::printf("%s: %d cajas revisadas, %d con largo\n", qPrintable(nombre), filtradas, revisadas);
  });
}

INSTANTIATE_TEST_SUITE_P(Registro, LargoTecleado, ::testing::ValuesIn(ProgramaEnVentanas::Ventanas_Del_Programa()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
}  // namespace zqv::pruebas
