/*
 * Builds the two symbols of a drawing, the process group and the connector, and finds or removes
 * repeated ones. A process is fourteen consecutive nodes, the box followed by nine indicators, its
 * label and three transfer boxes, and code elsewhere reaches them by offset from the box. Groups
 * must therefore be added and removed whole, which the rollback in Agrega_Proceso and the removal
 * in Quita see to. The diagram's default* settings are shared state that decides how the next node
 * is born, so their order relative to AddNode matters.
 */
#include "sections/sec1/diagrama/Diagrama.h"

#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Bitacora.h"

namespace zqv::diagrama {

namespace {

constexpr long kVerde = 0x8000;
constexpr long kPurpura = 0x800080;

// The node the user just drew, which a symbol is built around.
Nodo& Nodo_Actual(Diagrama& d) {
  // Both callers get here before adding a node, so this failure leaves no partial symbol behind.
  Nodo* nodo = d.CurrentNode();
  if (!nodo) throw core::ErrorSistema(91, QStringLiteral("Variable de objeto o bloque With no establecido"));
  return *nodo;
}

// The look every part of a process group except the box shares.
void Parte_Fija(Nodo& n) {
  n.moveable = false;
  n.selectable = false;
  n.drawStyle = 5;
}

// Companions are addressed as b+1 to b+13, which holds only while the box is the last node when
// building starts. Position and width are copied first, so nothing depends on the box reference
// once nodes are being added.
void Construye_Grupo(Diagrama& d, int b) {
  Nodo& caja = d.Node(b);
  const float l = caja.left, t = caja.top, w = caja.width;

  // Indicators and transfer boxes are born hidden and the label visible, hence the switching
  // between the three steps. Cuenta_Simbolos later counts only those that have been shown.
  d.defaultHidden = true;
  static constexpr float kDesplazamientos[9] = {-50, 300, 650, -500, -200, 100, 400, 700, 1000};
  for (int i = 0; i < 9; ++i) {
    // The first three indicators go left of the box and the other six right of it. For a box at
    // 520 with width 1400 the columns start at 120 and 2070.
    Nodo& n = d.AddNode(i < 3 ? l - 400 : l + w + 150, t + kDesplazamientos[i], 200, 200);
    Parte_Fija(n);
    n.imagen = Claves_Indicadores()[i];
    n.tag = Claves_Indicadores()[i];
    if (n.tag == QLatin1String("SalAire")) n.selectable = true;
  }

  d.defaultHidden = false;
  Nodo& etiqueta = d.AddNode(l + 390, t + 20, 1005, 200);
  Parte_Fija(etiqueta);
  etiqueta.fillColor = 0xFF0000;
  etiqueta.foreColor = 0xFFFF;
  etiqueta.alignment = 7;
  etiqueta.fuente.tamano = 7;
  // Placeholder until the save writes the process's database number into this tag.
  etiqueta.tag = QStringLiteral("x");

  d.defaultHidden = true;
  for (int i = 0; i < 3; ++i) {
    Nodo& n = d.AddNode(l + w + 500, t - 350 + 600 * i, 800, 450);
    Parte_Fija(n);
    n.foreColor = kPurpura;
    n.alignment = 1;
    n.fuente.tamano = 5;
  }

  // The group's own links hold it together; they are never drawn nor stored.
  Nodo& caja2 = d.Node(b);
  // These thirteen links are the base count that Cuenta_Simbolos subtracts in effect when it takes
  // 14 or 15 links as a drawn arrow.
  for (int i = 1; i <= 13; ++i) d.AddLink(caja2, d.Node(b + i)).selectable = false;
  // Closes a ring through the companions: b+1 to b+2 and so on, with b+13 leading back to b+1.
  for (int i = 1; i <= 13; ++i) d.AddLink(d.Node(b + i), d.Node(i == 13 ? b + 1 : b + i + 1)).selectable = false;
}

}  // namespace

int Agrega_Proceso(Diagrama& d, float left, float top, bool nuevo) {
  d.defaultColor = kVerde;
  d.defaultArrowDst = 0;
  d.defaultShape = 1;
  d.defaultHidden = false;

  // Taken before the box is added, so a rollback removes a new box too but keeps one the user
  // drew.
  const int antes = d.Count();
  Nodo& caja = nuevo ? d.AddNode(left, top, 1400, 800) : Nodo_Actual(d);
  const int b = d.Index(&caja);
  try {
    // Leaves room for the companions, which reach 400 to the left and 500 above: at 520 and 620
    // the outermost start at 120. Both the argument and the box's own position are tested.
    if (left <= 500 || caja.left <= 500) caja.left = 520;
    if (top <= 500 || caja.top <= 500) caja.top = 620;
    caja.width = 1400;
    caja.height = 800;
    caja.drawStyle = 0;
    caja.drawColor = 0;
    caja.transparent = false;
    caja.sizeable = true;
    caja.foreColor = kPurpura;
    caja.alignment = 8;
    caja.fuente.tamano = 7;
    caja.text.clear();
    caja.tag = QStringLiteral("Proceso");
    Construye_Grupo(d, b);
  } catch (...) {
    // Half a group would break the index arithmetic of every later group.
    while (d.Count() > antes) d.RemoveNode(d.Count());
    // Construye_Grupo may have failed while the default was hidden; left so, the next node drawn
    // would be invisible.
    d.defaultHidden = false;
    throw;
  }
  d.defaultHidden = false;
  return b;
}

int Agrega_Conector(Diagrama& d, float left, float top, bool nuevo) {
  Nodo* nodo;
  if (nuevo) {
    nodo = &d.AddNode(left, top, 500, 500);
    // Set on the node itself because the default shape changes only further down, after this node
    // exists.
    nodo->shape = 62;
    if (left <= 400) nodo->left = 420;
    if (top <= 400) nodo->top = 420;
  } else {
    nodo = &Nodo_Actual(d);
    if (nodo->left <= 400) nodo->left = 420;
    if (nodo->top <= 400) nodo->top = 420;
  }
  d.defaultHidden = false;
  d.defaultColor = kVerde;
  d.defaultShape = 62;

  nodo->width = 500;
  nodo->height = 500;
  nodo->drawStyle = 0;
  nodo->drawColor = 0;
  nodo->transparent = false;
  nodo->sizeable = true;
  nodo->foreColor = kPurpura;
  nodo->alignment = 7;
  nodo->fuente.tamano = 7;
  nodo->text = QStringLiteral("Conector");
  nodo->tag = QStringLiteral("Conector");
  return d.Index(nodo);
}

int Siguiente_Numero_De_Proceso() {
  auto& g = core::G();
  auto rs = g.gdbBase.OpenRecordset(QStringLiteral("SELECT MAX(depro_ptem) AS ultimo FROM DESCPRO WHERE depro_clve_sis = ?"),
                                    {g.gsReporte[0]}, db::dbOpenSnapshot);
  // MAX over no rows still yields one row holding NULL, which counts as 0 and gives 1; a highest
  // number of 7 gives 8. Gaps are not refilled, and nothing is reserved: until a row is stored, a
  // second call returns the same number.
  const QVariant ultimo = rs.Eof() ? QVariant() : rs[QStringLiteral("ultimo")];
  const int n = ultimo.isNull() ? 0 : ultimo.toInt();
  return (n < 1 ? 0 : n) + 1;
}

// Expects whole groups, since labels are read straight from their offset. Each process is paired
// with its next namesake only, so three sharing number 5 give two lines, such as "-5 Mezcla---5".
// Two blank numbers also match.
QString Revisa_Procesos_Repetidos(const Diagrama& d) {
  QString resultado;
  for (int b = 1; b <= d.Count(); ++b) {
    if (d.Node(b).tag != QLatin1String("Proceso")) continue;
    const QString numero = d.Node(b + kDesplazamientoEtiqueta).text.trimmed();
    for (int i = b + 11; i <= d.Count() - 1; ++i) {
      if (d.Node(i).tag != QLatin1String("Proceso")) continue;
      const QString otro = d.Node(i + kDesplazamientoEtiqueta).text.trimmed();
      if (otro == numero) {
        resultado += QStringLiteral("\r\n-") + numero + QLatin1Char(' ') + d.Node(b).text.trimmed() +
                     QStringLiteral("---") + otro;
        break;
      }
    }
  }
  return resultado;
}

namespace {

enum class Tipo { Conector, Proceso };

bool Repite(const Diagrama& d, Tipo tipo, int k, int l) {
  const Nodo& a = d.Node(k);
  const Nodo& b = d.Node(l);
  if (b.tag != a.tag || b.text != a.text) return false;
  if (tipo == Tipo::Proceso) {
    const Nodo& ea = d.Node(k + kDesplazamientoEtiqueta);
    const Nodo& eb = d.Node(l + kDesplazamientoEtiqueta);
    if (eb.text != ea.text || eb.tag != ea.tag) return false;
  }
  // Positions must be exactly equal; a copy moved even slightly is a separate symbol. For
  // processes the label's tag must agree too.
  return b.left == a.left && b.top == a.top;
}

// Removes one symbol: a connector alone, a process with its thirteen companions.
void Quita(Diagrama& d, Tipo tipo, int indice) {
  if (tipo == Tipo::Conector) {
    d.RemoveNode(indice);
    return;
  }
  // From last to first, so the indices still to be removed do not shift.
  for (int i = indice + kNodosPorProceso - 1; i >= indice; --i) d.RemoveNode(i);
}

void Elimina_Duplicados(Diagrama& d, Tipo tipo) {
  const QString etiqueta = tipo == Tipo::Conector ? QStringLiteral("Conector") : QStringLiteral("Proceso");
  // The removals are bounded by the nodes there are; the guard only keeps a malformed drawing
  // from holding the load forever.
  int quitados = 0;
  int k = 1;
  while (k <= d.Count() && quitados < 1500) {
    bool quitado = false;
    if (d.Node(k).tag == etiqueta) {
      const int n = d.Count();
      // The stored count stays valid because the loop ends at the first removal.
      for (int l = 1; l <= n; ++l) {
        if (l == k || !Repite(d, tipo, k, l)) continue;
        // Prefers the copy that has links: if node 4 has none and node 9 has two, node 4 goes.
        // Otherwise the one at l goes, as with whole process groups, whose boxes have links of
        // their own.
        const bool conservaL = d.LinkCount(d.Node(l)) > 0 && d.LinkCount(d.Node(k)) == 0;
        Quita(d, tipo, conservaL ? k : l);
        quitado = true;
        ++quitados;
        break;
      }
    }
    // After a removal k stays put, so further copies, or the node that moved into this place, are
    // examined as well.
    if (!quitado) ++k;
  }
}

}  // namespace

// A standard exception ends the repair and is logged when it has a description, but does not reach
// the caller. Connectors already removed stay removed.
void Elimina_Conectores_Duplicados(Diagrama& d, int /*clave*/) {
  try {
    Elimina_Duplicados(d, Tipo::Conector);
  } catch (const std::exception& e) {
    const QString descripcion = core::Descripcion_Error(e);
    if (!descripcion.isEmpty()) sys::Escribe_Bitacora(descripcion);
  }
}

void Elimina_Procesos_Duplicados(Diagrama& d, int /*clave*/) {
  try {
    Elimina_Duplicados(d, Tipo::Proceso);
  } catch (const std::exception&) {
    // An incomplete group ends the repair; what was removed stays removed.
  }
}

}  // namespace zqv::diagrama
