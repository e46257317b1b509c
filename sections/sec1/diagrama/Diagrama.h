#pragma once
// The two kinds of symbol of an operation diagram and the checks on a drawing.
//
// A process is fourteen nodes with consecutive indexes, found by arithmetic from its box B:
// B the box (tag "Proceso"), B+1..B+9 the section indicators, B+10 the number label (text: the
// number shown; tag: the database number, "x" until it has one), B+11..B+13 the transfer nodes
// for "RP", "RS" and "AG". A connector is one node tagged "Conector".
#include <QString>
#include <array>

#include "sections/sec1/diagrama/ModeloDiagrama.h"

namespace zqv::diagrama {

constexpr int kNodosPorProceso = 14;
constexpr int kDesplazamientoEtiqueta = 10;
constexpr int kDesplazamientoTransferencia = 11;

// The key filter kinds of a process's name and number, wherever they are typed.
constexpr int kFiltroNombreProceso = 6;
constexpr int kFiltroNumeroProceso = 10;
// The most characters a connector's name holds.
constexpr int kLargoNombreConector = 9;

// Tags of the nine indicators, in their order after the box; they are also their pictures' keys.
inline const std::array<QString, 9>& Claves_Indicadores() {
  static const std::array<QString, 9> claves = {
      QStringLiteral("EntInsumo"),  QStringLiteral("EntCombust"), QStringLiteral("EntAgua"),
      QStringLiteral("SalEnergia"), QStringLiteral("SalAire"),    QStringLiteral("SalRP"),
      QStringLiteral("SalRS"),      QStringLiteral("SalSuelo"),   QStringLiteral("SalAgua")};
  return claves;
}
// Destinations of the three transfer nodes, in their order.
inline const std::array<QString, 3>& Destinos_Transferencia() {
  static const std::array<QString, 3> destinos = {QStringLiteral("RP"), QStringLiteral("RS"),
                                                  QStringLiteral("AG")};
  return destinos;
}

// Builds a process group and returns its box's index. With nuevo the box is added at (left,
// top); otherwise the current node (just drawn) becomes the box. The group is added whole or
// not at all.
int Agrega_Proceso(Diagrama& d, float left, float top, bool nuevo);
// Builds a connector and returns its index; with nuevo it is added at (left, top), otherwise the
// current node becomes the connector.
int Agrega_Conector(Diagrama& d, float left, float top, bool nuevo);

// One more than the highest database process number of the open report; 1 when there is none.
int Siguiente_Numero_De_Proceso();

// One line per process box whose shown number a later box repeats; empty when none does.
QString Revisa_Procesos_Repetidos(const Diagrama& d);

// Remove from the drawing the connectors, or the process groups, that repeat another at the
// same place. The connector repair logs an error it meets; the process repair stops silently.
void Elimina_Conectores_Duplicados(Diagrama& d, int clave);
void Elimina_Procesos_Duplicados(Diagrama& d, int clave);

}  // namespace zqv::diagrama
