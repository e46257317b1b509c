#include "core/RenglonesRepetidos.h"

#include <QHash>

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

QString Clave_Celdas(const QStringList& celdas) {
  // Each cell's length before its text keeps the cells apart whatever characters they hold.
  QString clave;
  for (const QString& celda : celdas) clave += QString::number(celda.size()) + QLatin1Char(':') + celda;
  return clave;
}

}  // namespace zqv::core
