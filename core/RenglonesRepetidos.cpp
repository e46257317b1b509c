#include "core/RenglonesRepetidos.h"

#include <QHash>
#include <algorithm>

namespace zqv::core {

std::vector<std::vector<int>> Renglones_Repetidos(int primera, int ultima,
                                                  const std::function<std::optional<QString>(int)>& clave) {
  // Every row goes to its key's group; the groups keep the order in which their first row came.
  QHash<QString, int> grupoDeClave;
  std::vector<std::vector<int>> grupos;
  for (int fila = primera; fila <= ultima; ++fila) {
    std::optional<QString> k = clave(fila);
    if (!k) continue;
    auto it = grupoDeClave.find(*k);
    if (it == grupoDeClave.end()) {
      it = grupoDeClave.insert(std::move(*k), int(grupos.size()));
      grupos.emplace_back();
    }
    grupos[*it].push_back(fila);
  }
  std::vector<std::vector<int>> repetidos;
  for (auto& grupo : grupos)
    if (grupo.size() > 1) repetidos.push_back(std::move(grupo));
  return repetidos;
}

std::vector<PintaRepetido> Pintado_Por_Pares(const std::vector<std::vector<int>>& grupos) {
  std::vector<PintaRepetido> pintado;
  if (grupos.empty()) return pintado;
  // The group holding the last repeated row goes last, so that its paint is the last one.
  size_t ultimo = 0;
  for (size_t g = 1; g < grupos.size(); ++g)
    if (grupos[g].back() > grupos[ultimo].back()) ultimo = g;
  auto pinta = [&](const std::vector<int>& grupo) {
    pintado.push_back({grupo.back(), true});
    for (size_t k = 0; k + 1 < grupo.size(); ++k) pintado.push_back({grupo[k], false});
  };
  for (size_t g = 0; g < grupos.size(); ++g)
    if (g != ultimo) pinta(grupos[g]);
  pinta(grupos[ultimo]);
  return pintado;
}

std::vector<std::pair<int, int>> Pares_Repetidos(const std::vector<std::vector<int>>& grupos) {
  std::vector<std::pair<int, int>> pares;
  for (const std::vector<int>& grupo : grupos)
    for (size_t a = 0; a < grupo.size(); ++a)
      for (size_t b = a + 1; b < grupo.size(); ++b) pares.emplace_back(grupo[a], grupo[b]);
  std::sort(pares.begin(), pares.end());
  return pares;
}

QString Clave_Celdas(const QStringList& celdas, Qt::CaseSensitivity caso) {
  // Each cell's length before its text keeps the cells apart whatever characters they hold.
  QString clave;
  qsizetype largo = 0;
  for (const QString& celda : celdas) largo += celda.size() + 8;
  clave.reserve(largo);
  for (const QString& celda : celdas) {
    const QString texto = caso == Qt::CaseInsensitive ? celda.toCaseFolded() : celda;
    clave += QString::number(texto.size()) + QLatin1Char(':') + texto;
  }
  return clave;
}

}  // namespace zqv::core
