/*
 * Keeps a diagram's nodes and links in memory and sees that no pointer outlives what it points to.
 * The drawing owns its nodes and each node owns the links that leave it, while a link refers to
 * its two ends by plain pointers. Removing a node therefore takes the incoming links out of the
 * other nodes first. Removals run alQuitar before anything is destroyed and reset the current node
 * or link when it is the one that goes.
 */
#include "sections/sec1/diagrama/ModeloDiagrama.h"

#include <algorithm>

#include "core/ErrorSistema.h"

namespace zqv::diagrama {

Nodo& Diagrama::Node(int indice) {
  if (indice < 1 || indice > Count()) throw core::ErrorSistema::SubindiceFueraDeIntervalo();
  return *nodos_[indice - 1];
}

const Nodo& Diagrama::Node(int indice) const {
  if (indice < 1 || indice > Count()) throw core::ErrorSistema::SubindiceFueraDeIntervalo();
  return *nodos_[indice - 1];
}

int Diagrama::Index(const Nodo* nodo) const {
  for (int i = 0; i < Count(); ++i)
    if (nodos_[i].get() == nodo) return i + 1;
  return 0;
}

Nodo& Diagrama::AddNode(float left, float top, float width, float height) {
  auto nodo = std::make_unique<Nodo>();
  nodo->left = left;
  nodo->top = top;
  nodo->width = width;
  nodo->height = height;
  nodo->hidden = defaultHidden;
  nodo->shape = defaultShape;
  nodo->drawColor = defaultColor;
  // Nodes are held by pointer, so a Nodo& obtained earlier stays valid when this list grows.
  nodos_.push_back(std::move(nodo));
  changed = true;
  return *nodos_.back();
}

void Diagrama::QuitaEnlacesHacia(const Nodo* nodo) {
  for (auto& otro : nodos_) {
    auto& s = otro->salientes_;
    s.erase(std::remove_if(s.begin(), s.end(),
                           [&](const auto& e) {
                             // This also catches the links from the node to itself, since its own
                             // list is among those walked.
                             if (e->destino != nodo) return false;
                             if (enlaceActual_ == e.get()) enlaceActual_ = nullptr;
                             return true;
                           }),
            s.end());
  }
}

void Diagrama::RemoveNode(int indice) {
  Nodo* nodo = &Node(indice);
  // Node() has already checked the index, so a bad one raises its error before the view is told to
  // let go.
  if (alQuitar) alQuitar();
  QuitaEnlacesHacia(nodo);
  if (actual_ == nodo) actual_ = nullptr;
  for (const auto& e : nodo->salientes_)
    if (enlaceActual_ == e.get()) enlaceActual_ = nullptr;
  nodos_.erase(nodos_.begin() + (indice - 1));
  changed = true;
}

void Diagrama::DeleteSelection() {
  // Runs from the last index down because RemoveNode shifts later nodes: with 2 and 3 selected,
  // removing 3 first leaves 2 in its place.
  for (int i = Count(); i >= 1; --i)
    if (nodos_[i - 1]->selected) RemoveNode(i);
  // Gathered after the nodes are gone, so no pointer here belongs to a link that went with them,
  // and before any removal, because RemoveLink changes the lists being walked.
  std::vector<const Enlace*> enlaces;
  for (const auto& n : nodos_)
    for (const auto& e : n->salientes_)
      if (e->selected) enlaces.push_back(e.get());
  for (const Enlace* e : enlaces) RemoveLink(e);
}

void Diagrama::Clear() {
  if (alQuitar) alQuitar();
  nodos_.clear();
  actual_ = nullptr;
  enlaceActual_ = nullptr;
  changed = true;
}

void Diagrama::RemoveLink(const Enlace* enlace) {
  if (!enlace) return;
  for (auto& n : nodos_) {
    auto& s = n->salientes_;
    // The pointer is only compared, not followed, so one that belongs to no node simply finds
    // nothing.
    const auto it = std::find_if(s.begin(), s.end(), [&](const auto& e) { return e.get() == enlace; });
    if (it == s.end()) continue;
    // The iterator is held across this call, so alQuitar must not add or remove links.
    if (alQuitar) alQuitar();
    if (enlaceActual_ == enlace) enlaceActual_ = nullptr;
    s.erase(it);
    changed = true;
    return;
  }
}

void Diagrama::ClearSelection() {
  for (auto& n : nodos_) {
    n->selected = false;
    for (auto& e : n->salientes_) e->selected = false;
  }
}

Enlace& Diagrama::AddLink(Nodo& origen, Nodo& destino) {
  auto e = std::make_unique<Enlace>();
  e->origen = &origen;
  e->destino = &destino;
  e->hidden = defaultHidden;
  e->drawColor = defaultColor;
  e->arrowDst = defaultArrowDst;
  changed = true;
  // A link runs from the centre of its origin to the centre of its destination; a link from a
  // node to itself leaves and comes back through two more points.
  const Punto a{origen.left + origen.width / 2, origen.top + origen.height / 2};
  const Punto b{destino.left + destino.width / 2, destino.top + destino.height / 2};
  // For a 40 by 20 node at (100, 100) the self link runs (120, 110), (160, 110), (160, 130) and
  // back to (120, 110).
  if (&origen == &destino)
    e->puntos = {a, {a.x + origen.width, a.y}, {a.x + origen.width, a.y + origen.height}, b};
  else
    e->puntos = {a, b};
  origen.salientes_.push_back(std::move(e));
  return *origen.salientes_.back();
}

int Diagrama::LinkCount(const Nodo& nodo) const {
  int n = int(nodo.salientes_.size());
  // Incoming links only; a self link is already in the outgoing count and would otherwise count
  // twice.
  for (const auto& otro : nodos_)
    for (const auto& e : otro->salientes_)
      if (e->destino == &nodo && e->origen != &nodo) ++n;
  return n;
}

}  // namespace zqv::diagrama
