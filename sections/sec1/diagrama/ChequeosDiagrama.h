#pragma once
// What the diagram save checks on a drawing before it stores anything, and what the toolbar's
// Save learns from all the report's diagrams afterwards: the counts of drawn symbols and the
// verification criteria 21 (arrows), 23 (hazardous waste), 24 (services diagram) and 27 (water).
// Nothing here shows a window: the messages to show come back to the caller in order.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "sections/sec1/diagrama/ModeloDiagrama.h"

namespace zqv::diagrama {

// True when a process lacks its name (the box's text) or its shown number (its label's text).
bool Revisa_Nodos_Incompletos(const Diagrama& d);

// The shown numbers of the drawing that another diagram of the open report already uses, each
// as CR LF + "-" + the number; empty when none. `excluido` is the diagram being saved (none for
// a diagram that has no row yet, which is compared with every stored one).
QString Revisa_Numeros_Otros_Diagramas(const Diagrama& d, std::optional<int> excluido);

// Counters of one Save over every diagram walked.
struct ConteoDiagramas {
  int insumos = 0;
  int combustible = 0;
  int usoAgua = 0;
  int aguaResidual = 0;
  int transferenciasAgua = 0;
  int diagramasResiduosPeligrosos = 0;
  int diagramasTransferenciaPeligrosos = 0;
  int diagramasConFlecha = 0;
  int recorridos = 0;
  QStringList sinFlecha;  // shown numbers of the diagrams without an arrow, in walk order
};

// Adds one drawn diagram (shown number `numero`) to the counters.
void Cuenta_Simbolos(const Diagrama& d, const QString& numero, ConteoDiagramas& c);

struct Aviso {
  QString texto;
  QString titulo;
};

// Records criteria 23, 27 and 21 for the open report from the walk's counters and returns the
// notices to show, in order. `ultimoGuardado` is the result of the walk's last save (1 stored,
// 0 refused); a refused last save records nothing for criterion 21. `actividad` is the
// establishment's activity class. Without `avisosTablas` the reminders about tables 1.2 and
// 1.4.1 are left out and only the criteria speak.
std::vector<Aviso> Evalua_Criterios_Recorrido(const ConteoDiagramas& c, int ultimoGuardado,
                                              const QString& actividad, bool avisosTablas = true);

// Records criterion 24 (a diagram of auxiliary, general or administrative services with a
// fuel-consuming process) and returns its notice when it fails.
std::vector<Aviso> Evalua_Criterio_24();

// Whether a diagram's name names a services diagram.
bool Es_Diagrama_De_Servicios(const QString& nombre);

}  // namespace zqv::diagrama
