#pragma once
// The drawing of an operation diagram without any window: nodes with 1-based consecutive
// indexes, and links kept by their origin node. A canvas draws it; the save, the load and the
// repairs read and change it. Positions and sizes are in the drawing's own units; colours are
// Windows colour numbers (0x00BBGGRR).
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace zqv::diagrama {

struct Punto {
  float x = 0;
  float y = 0;
  bool operator==(const Punto&) const = default;
};

struct Fuente {
  QString nombre = QStringLiteral("Arial");
  double tamano = 8;
  bool negrita = false, cursiva = false, subrayado = false, tachado = false;
  bool operator==(const Fuente&) const = default;
};

class Nodo;

// A link from its origin node to a destination node. Its point list runs from the origin's end
// to the destination's end; the points between are the bends.
struct Enlace {
  Nodo* origen = nullptr;
  Nodo* destino = nullptr;
  bool logical = true, selectable = true, hidden = false, rigid = false;
  bool adjustOrg = false, adjustDst = false, marked = false;
  bool selected = false;
  int linkStyle = 0;
  int arrowOrg = 0, arrowDst = 0, arrowMid = 0;
  int drawStyle = 0;
  float drawWidth = 1;
  long drawColor = 0, foreColor = 0;
  long userData = 0;
  QString text, tag, key, toolTip;
  std::vector<Punto> puntos;
  Fuente fuente;
};

class Nodo {
 public:
  float left = 0, top = 0, width = 0, height = 0;
  QString text, tag, key, toolTip;
  bool logical = true, selectable = true, xScrollable = true, yScrollable = true;
  bool sizeable = true, moveable = true, hidden = false, transparent = false;
  bool marked = false, selected = false;
  int shape = 1, shapeOrientation = 0, picturePosition = 0, alignment = 4, autoSize = 0;
  int drawStyle = 0;
  float drawWidth = 1;
  long fillColor = 0xFFFFFF, drawColor = 0, foreColor = 0;
  long userData = 0;
  Fuente fuente;
  // The picture by its key in the editor's image lists ("EntInsumo", "TransferT_RP"…).
  QString imagen;

  // Outgoing links, in the order they were added.
  const std::vector<std::unique_ptr<Enlace>>& Salientes() const { return salientes_; }

 private:
  friend class Diagrama;
  std::vector<std::unique_ptr<Enlace>> salientes_;
};

class Diagrama {
 public:
  Diagrama() = default;
  Diagrama(const Diagrama&) = delete;
  Diagrama& operator=(const Diagrama&) = delete;

  int Count() const { return int(nodos_.size()); }
  // The node at a 1-based index; raises ErrorSistema 9 outside 1..Count().
  Nodo& Node(int indice);
  const Nodo& Node(int indice) const;
  // 1-based index of a node of this drawing; 0 for any other pointer.
  int Index(const Nodo* nodo) const;

  // Adds a node with the defaults for new items; it takes index Count() + 1.
  Nodo& AddNode(float left, float top, float width, float height);
  // Removes the node at an index with every link that starts or ends at it; later nodes move
  // down by one.
  void RemoveNode(int indice);
  // Removes the selected nodes with their links, and the selected links.
  void DeleteSelection();
  void Clear();

  // A link from origen to destino with the defaults for new items.
  Enlace& AddLink(Nodo& origen, Nodo& destino);
  // Removes one link of this drawing; any other pointer is ignored.
  void RemoveLink(const Enlace* enlace);
  // Every link that starts or ends at the node.
  int LinkCount(const Nodo& nodo) const;
  // Clears the selected flag of every node and link.
  void ClearSelection();

  // The node selected or just drawn; none after it is removed.
  Nodo* CurrentNode() const { return actual_; }
  void SetCurrentNode(Nodo* nodo) { actual_ = nodo; }
  // The link selected or just drawn; none after it is removed.
  Enlace* CurrentLink() const { return enlaceActual_; }
  void SetCurrentLink(Enlace* enlace) { enlaceActual_ = enlace; }

  // Defaults given to the items created next.
  bool defaultHidden = false;
  int defaultShape = 1;
  long defaultColor = 0x8000;
  int defaultArrowDst = 7;
  int defaultArrowOrg = 0;
  // Style code of the links the user draws next.
  int defaultLinkStyle = 5;

  // Raised by every node or link added or removed; an editor also raises it for the changes it
  // makes to an item's properties, and lowers it once the drawing is loaded or stored.
  bool changed = false;

  // Runs before any node or link is removed, so that a view lets go of what it draws.
  std::function<void()> alQuitar;

 private:
  void QuitaEnlacesHacia(const Nodo* nodo);
  std::vector<std::unique_ptr<Nodo>> nodos_;
  Nodo* actual_ = nullptr;
  Enlace* enlaceActual_ = nullptr;
};

}  // namespace zqv::diagrama
