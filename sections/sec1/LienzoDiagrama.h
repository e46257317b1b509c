#pragma once
// The diagram canvas: draws an operation diagram's nodes and links on a graphics view and lets
// the user select, move and draw them. It keeps the drawing model itself; the editor reads and
// changes the model and redraws. Positions are in the drawing's units (twips), and the mouse
// events report them in those units, as the drawing stores them.
#include <QGraphicsView>
#include <QHash>
#include <QPolygonF>

#include "platform/db/ErrorBD.h"
#include "sections/sec1/diagrama/ModeloDiagrama.h"

class QGraphicsScene;
class QGraphicsRectItem;
class QGraphicsLineItem;

namespace zqv::sec1 {

class LienzoDiagrama : public QGraphicsView {
  Q_OBJECT
 public:
  explicit LienzoDiagrama(QWidget* parent = nullptr, const QString& nombre = {});
  ~LienzoDiagrama() override;

  diagrama::Diagrama& Modelo() { return modelo_; }
  const diagrama::Diagrama& Modelo() const { return modelo_; }

  // Draws the model again; every change made to it from outside ends with this.
  void Refresca();

  // Drawing switches: a drag draws a node (with the model's default shape) or a link.
  bool CanDrawNode() const { return dibujaNodo_; }
  void SetCanDrawNode(bool b) { dibujaNodo_ = b; }
  bool CanDrawLink() const { return dibujaEnlace_; }
  void SetCanDrawLink(bool b) { dibujaEnlace_ = b; }
  // 0 the arrow, 99 the custom pointer set with SetMouseIcon.
  int MousePointer() const { return puntero_; }
  void SetMousePointer(int puntero);
  void SetMouseIcon(const QCursor& c);

  // The changed indicator.
  bool Changed() const { return modelo_.changed; }
  void SetChanged(bool b) { modelo_.changed = b; }

  // The topmost shown, selectable node at a point, and the shown, selectable link through it.
  diagrama::Nodo* NodeAt(float x, float y) const;
  diagrama::Enlace* LinkAt(float x, float y) const;

  // Where the left button went down and up on the last drag, in the drawing's units.
  QPointF Pulsado() const { return pulsado_; }

  // The whole drawing, for a picture of it.
  QGraphicsScene* Escena() const { return escena_; }
  // Writes the whole drawing as an SVG picture; false when the file could not be written.
  // Writes the picture of the whole drawing; false, with what the file met in *falla when it was
  // the disk, when it could not be written whole.
  bool Guarda_Imagen(const QString& ruta, db::FallaArchivo* falla = nullptr);

  // Zoom of the view, in whole percent of the drawing's size.
  int Zoom() const { return zoom_; }
  void SetZoom(int porciento);

  // Width and height in twips, as the editor places it.
  int Left() const;
  int Top() const;
  int WidthTwips() const;
  int HeightTwips() const;
  void MoveTwips(int left, int top, int ancho, int alto);

 signals:
  void MouseDown(int Button, int Shift, float X, float Y);
  void MouseUp(int Button, int Shift, float X, float Y);
  void DblClick();
  void KeyDown(int& KeyCode, int Shift);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  enum class Arrastre { Nada, Nodo, Enlace, Mover };
  // Ends whatever drag is under way without applying it.
  void Cancela_Arrastre();
  // The point of the viewport nearest to `punto` (viewport pixels).
  QPoint En_Vista(const QPoint& punto) const;
  void Selecciona(const QPointF& p);
  void DibujaNodo(const diagrama::Nodo& n);
  void DibujaEnlace(const diagrama::Enlace& e);
  QPolygonF Trazo(const diagrama::Enlace& e) const;
  // The node and the nodes that move with it (a process box carries its whole group).
  std::vector<diagrama::Nodo*> Grupo(diagrama::Nodo* n);

  // Empties the scene at once when the model is about to lose an item, and draws again later.
  void Suelta();

  diagrama::Diagrama modelo_;
  bool suelto_ = false;
  QGraphicsScene* escena_;
  QHash<const diagrama::Enlace*, QPolygonF> trazos_;
  bool dibujaNodo_ = false;
  bool dibujaEnlace_ = false;
  int puntero_ = 0;
  int zoom_ = 100;
  QCursor icono_;
  Arrastre arrastre_ = Arrastre::Nada;
  QPointF pulsado_, ultimo_;
  diagrama::Nodo* origen_ = nullptr;
  QGraphicsRectItem* banda_ = nullptr;
  QGraphicsLineItem* linea_ = nullptr;
  bool movido_ = false;
};

// Writes the picture of the open report's stored diagram `clave` as the editor shows it, without
// an editor and without changing anything stored; false when the file could not be written.
bool Guarda_Imagen_Diagrama_Guardado(int clave, const QString& ruta, db::FallaArchivo* falla = nullptr);

}  // namespace zqv::sec1
