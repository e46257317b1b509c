#include "dialogs/DialogoLista.h"

#include <QKeyEvent>
#include <QPalette>
#include <algorithm>
#include <QListWidget>
#include <climits>
#include <utility>

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/LugarJuntoACelda.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"

namespace zqv::dialogos {

DialogoLista::DialogoLista(const QString& nombre, OrigenLista& origen)
    : Forma(nombre, true), origen_(origen) {
  // No title bar, inside the main frame or (without one) as a window of its own.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  // A dialog unloaded while open (by itself) opens afresh when loaded again.
  connect(this, &Forma::Descargada, this, [this] {
    abierto_ = false;
    bDesplegado = false;
  });
}

DialogoLista::~DialogoLista() = default;

bool DialogoLista::Es_Clave_En_Lista(const QString& claves, const QString& codigo) {
  if (claves.isEmpty() || codigo.isEmpty()) return false;
  const int p = claves.indexOf(codigo);
  if (p < 0) return false;
  const int n = int(codigo.size());
  const QString pieza = claves.mid(p == 0 ? 0 : p - 1, n + 1).trimmed();
  const QString coma = QStringLiteral(",");
  return pieza == codigo + coma || pieza == coma + codigo || pieza == coma + codigo + coma || pieza == codigo;
}

QString DialogoLista::Clave_De_Entrada(const QString& entrada) {
  const int blanco = entrada.indexOf(QLatin1Char(' '));
  return blanco < 0 ? QString() : entrada.left(blanco).trimmed();
}

DialogoLista::Pieza DialogoLista::Separa_Pieza(const QString& pieza) {
  const QString p = pieza.trimmed();
  const int dosPuntos = p.indexOf(QLatin1Char(':'));
  if (dosPuntos < 0) return {p, QString()};
  return {p.left(dosPuntos).trimmed(), p.mid(dosPuntos + 1).trimmed()};
}

void DialogoLista::Form_Load() {
  Hide();
  anchoDiseno_ = Width();
  Move(Left(), Top(), 0, 0);
  if (Con_Colores()) core::Aplica_Colores_Forma(*this);
  sClavesOtro.clear();
  sFormaOrigen = core::G().gsSeleccion[1];
  // Without a caller there is nobody to write into.
  if (sFormaOrigen.isEmpty() && Requiere_Origen()) {
    Unload();
    return;
  }
  Carga_Catalogo();
  Hide();
}

void DialogoLista::showEvent(QShowEvent* e) {
  Forma::showEvent(e);
  if (Cargada() && Visible() && !abierto_) Abre();
}

void DialogoLista::Form_Activate() {
  if (Visible() && !abierto_) Abre();
}

void DialogoLista::Abre() {
  abierto_ = true;
  primeraTecla_ = true;
  const int izquierda = Left(), arriba = Top();
  // Every opening unrolls from its opening width; a dialog whose unrolling sets only the height
  // opens at the width it was built with, never at the zero width of its closing.
  if (Width() <= 0 && anchoDiseno_ > 0) SetWidth(anchoDiseno_);
  if (motivoVacia_) motivoVacia_->hide();
  Despliega();
  Explica_Lista_Vacia();
  // A dialog kept beside its cell has followed every size it passed through. Any other may have
  // been pushed away from the frame's edge by a size passed through while unrolling (the width
  // it was built with, wider than the list it shows); at its final size it goes back where it
  // was put, as far as the frame lets it.
  if (Abierto() && !core::Lugar_Anclado(*this) && (Left() != izquierda || Top() != arriba))
    Move(izquierda, arriba);
}

QString DialogoLista::Motivo_Lista_Vacia() const {
  return QStringLiteral("No hay opciones que elegir para esta celda");
}

void DialogoLista::Explica_Lista_Vacia() {
  auto* lista = qobject_cast<ui::ListBox*>(Lista_Apertura());
  if (!Abierto() || !lista || lista->ListCount() > 0 || Campo_Apertura()) return;
  if (!motivoVacia_) {
    motivoVacia_ = new ui::Label(this, QStringLiteral("lblListaVacia"));
    motivoVacia_->SetBackStyle(1);
    motivoVacia_->setBackgroundRole(QPalette::Base);
    motivoVacia_->setContentsMargins(4, 0, 4, 0);
    // Clicks reach the list below, which keeps the keys (Enter and Escape close as on any list).
    motivoVacia_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  motivoVacia_->SetCaption(Motivo_Lista_Vacia());
  // The line shows whole, as far as the room beside the cell lets.
  const int margen = width() - lista->geometry().right();
  int ancho = motivoVacia_->fontMetrics().horizontalAdvance(motivoVacia_->text()) + 12 + 2 * lista->frameWidth();
  if (const core::LugarCelda* lugar = core::Lugar_Anclado(*this))
    ancho = std::min(ancho, lugar->limite.width() - lista->x() - std::max(margen, 0));
  const int alto = std::max(lista->height(), motivoVacia_->fontMetrics().height() + 2 * lista->frameWidth() + 2);
  if (lista->width() < ancho || lista->height() < alto) {
    const int masAncho = std::max(0, ancho - lista->width()), masAlto = std::max(0, alto - lista->height());
    lista->resize(lista->width() + masAncho, lista->height() + masAlto);
    resize(width() + masAncho, height() + masAlto);
    lista->resize(std::max(lista->width(), ancho), std::max(lista->height(), alto));
  }
  motivoVacia_->setGeometry(lista->geometry().adjusted(lista->frameWidth(), lista->frameWidth(),
                                                       -lista->frameWidth(), -lista->frameWidth()));
  motivoVacia_->show();
  motivoVacia_->raise();
}

QSize DialogoLista::Medida_Lista(const QListWidget& lista, int anchoMinimo, int restoAncho,
                                 int restoAlto) const {
  const core::LugarCelda* lugar = core::Lugar_Anclado(*this);
  const int minimo = ui::TwipsAPixeles(anchoMinimo);
  const int maximo = lugar ? lugar->limite.width() - ui::TwipsAPixeles(restoAncho) : INT_MAX;
  const int ancho = core::Medida_Para_Entradas(lista, minimo, maximo, INT_MAX).width();
  // Kept inside the caller's form while the form has room for a few entries of it.
  const int resto = ui::TwipsAPixeles(restoAlto);
  const int alto = lugar ? core::Alto_Libre_Junto_A_Celda(*lugar, ancho + ui::TwipsAPixeles(restoAncho),
                                                          core::Alto_Minimo_Lista(lista) + resto) -
                               resto
                         : INT_MAX;
  const QSize px = core::Medida_Para_Entradas(lista, minimo, maximo, alto);
  return {ui::PixelesATwips(px.width()), ui::PixelesATwips(px.height())};
}

void DialogoLista::Acomoda_Lista_Con_Otro(ui::ListBox& lista, ui::Line& linea1, ui::Line& linea2,
                                          ui::Label& titulo, ui::TextBox& texto, int ancho, int altoLista,
                                          const BajoLista& bajo) {
  lista.Move(1, 1, ancho - 20, altoLista);
  const int abajo = 1 + altoLista;
  linea1.SetPuntos(10, abajo + bajo.linea, ancho - 10, abajo + bajo.linea);
  linea2.SetPuntos(10, abajo + bajo.linea + 15, ancho - 10, abajo + bajo.linea + 15);
  titulo.Move(60, abajo + bajo.titulo, ancho - 120, 225);
  texto.Move(1, abajo + bajo.texto, ancho - 50, bajo.altoTexto);
}

void DialogoLista::Form_Deactivate() { Cierra(); }

void DialogoLista::keyPressEvent(QKeyEvent* e) {
  // Escape that no control took (none holds the focus) closes the dialog too.
  if (e->key() == Qt::Key_Escape) {
    Cierra();
    return;
  }
  Forma::keyPressEvent(e);
}

void DialogoLista::Cierra() {
  if (cerrando_ || !abierto_) return;
  cerrando_ = true;
  abierto_ = false;
  bDesplegado = false;
  Hide();
  if (motivoVacia_) motivoVacia_->hide();
  SetWidth(0);
  SetHeight(0);
  // Hidden first, so the resets run past the write handlers.
  Restablece();
  if (Devuelve_Foco()) {
    // A caller that cannot take the focus does not stop the closing.
    try {
      origen_.Forma_Origen().SetFocus();
    } catch (...) {
    }
  }
  cerrando_ = false;
  if (Descarga_Al_Cerrar()) Unload();
}

QWidget* DialogoLista::Lista_Apertura() const {
  for (ui::ListBox* lista : findChildren<ui::ListBox*>())
    if (lista->isVisible()) return lista;
  return nullptr;
}

void DialogoLista::Teclea_Apertura(int KeyAscii) {
  // After an opening by Enter, the keys that follow go on from the text shown, not over it.
  const bool primera = std::exchange(primeraTecla_, false);
  if (!Abierto() || KeyAscii <= 0 || KeyAscii == core::kTeclaEnter) return;
  ui::TextBox* campo = Campo_Apertura();
  if (!campo) {
    if (QWidget* lista = Lista_Apertura(); lista && lista->isEnabled())
      core::Inicia_Lista_Con_Tecla(*lista, KeyAscii);
    return;
  }
  if (!campo->isVisible() || !campo->isEnabled()) return;
  if (primera)
    core::Inicia_Editor_Texto(*campo, campo->Text(), KeyAscii);
  else
    ui::Teclea_Caracter(*campo, KeyAscii);
}

void DialogoLista::Escribe_Valor(const QString& valor) {
  origen_.Grid().SetText(valor);
  origen_.Dibujo_De_Modificado();
}

void DialogoLista::Avanza_Con_Renglon(bool verifica, int columnaInicial) {
  auto& grid = origen_.Grid();
  if (!Ultima_Columna()) {
    grid.AvanzaColVisible();
    Muestra_Celda_Origen();
    return;
  }
  if (Ultimo_Renglon()) {
    if (!verifica || !origen_.Verifica_Renglon_Repetido()) origen_.Agrega_Renglon_a_Grid();
  } else {
    grid.SetRow(grid.Row() + 1);
  }
  grid.SetCol(columnaInicial);
  Muestra_Celda_Origen();
}

void DialogoLista::Avanza_Columna() {
  origen_.Grid().AvanzaColVisible();
  Muestra_Celda_Origen();
}

void DialogoLista::Muestra_Celda_Origen() {
  // The user goes on typing where the move left the cursor: that cell must be in sight, however
  // far the grid was scrolled to reach the cell the dialog was opened from.
  auto& grid = origen_.Grid();
  if (grid.Rows() == 0 || grid.Cols() == 0) return;
  // Reading the cell's place scrolls it into view.
  (void)grid.CellLeft();
  (void)grid.CellTop();
}

void DialogoLista::Marca_Resaltada_Sin_Marcas() {
  // The entry the user highlighted (by its key or the arrows) is the one chosen: it is ticked as
  // a click on its box would, which writes it and, for an "other" entry, opens its box.
  if (auto* lista = qobject_cast<ui::ListBox*>(Lista_Apertura());
      lista && lista->Style() == ui::vbListBoxCheckbox && lista->SelCount() == 0 && lista->ListIndex() >= 0 &&
      lista->isEnabled())
    lista->SetSelected(lista->ListIndex(), true);
}

void DialogoLista::Enter_En_Lista_Con_Texto(ui::TextBox& texto, const std::function<void()>& avanza) {
  Marca_Resaltada_Sin_Marcas();
  if (texto.isVisible()) {
    texto.SetEnabled(true);
    texto.SetFocus();
    return;
  }
  avanza();
  Cierra();
}

void DialogoLista::Tecla_En_Lista_Con_Texto(int& KeyAscii, ui::TextBox& texto,
                                            const std::function<void()>& avanza) {
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    Enter_En_Lista_Con_Texto(texto, avanza);
  } else if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
  }
}

void DialogoLista::Tecla_En_Texto_Libre(int& KeyAscii, const std::function<void()>& avanza) {
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    avanza();
    Cierra();
    return;
  }
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
    return;
  }
  KeyAscii = core::Filtra_Caracter(KeyAscii, 6);
}

}  // namespace zqv::dialogos
