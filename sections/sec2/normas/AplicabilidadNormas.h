#pragma once
// Which official norm applies to the equipment of an emission point and which parameters it
// requires there. Read-only: it asks the report's tables (PGENER, PROCOM, CONSCOMB, ESTABLE,
// PRODUCTO, CONTAPARMNOR) and the norm catalogues (CATEQGEN, CATEQNORMA, CATNOROF, NOM39 ..
// NOM137, NOM85EXIST, NOM85NUEVO) and writes nothing, shows nothing.
//
// Two users walk the same pairs (emission point, norm key) of table 2.2 with slightly different
// rules, chosen by the profile:
//   - PerfilNormas::Cumplimiento: the norm-compliance check of a table 2.2 save; it wants the
//     names of the missing parameters of every incomplete equipment (criterion 85) and the count
//     of complete equipment per point (the passes of the value checks).
//   - PerfilNormas::Emisiones: the table 2.3 save; it wants, per pair, how many equipment rows
//     pass (one direct-measurement recomputation per pass).
//
// How table 2.3 uses it (one object per save; the object keeps no state between pairs):
//
//   sec2::AplicabilidadNormas motor(G().gdbBase, sec2::EstadoReporte::De_Globales(),
//                                   sec2::PerfilNormas::Emisiones);
//   for each distinct (copn_ptem, copn_norm) of CONTAPARMNOR of the report:
//     const sec2::ExamenPunto examen = motor.Examina_Punto(punto, norma);
//     for (int i = 0; i < examen.completos; ++i) recompute the point by direct measurement;
//
// `Examina_Punto` answers norm key 1 with an empty examination without reading anything. Per
// equipment outcome: Completo is "pass", Incompleto is "fail", NoAplica and SinParametros are
// "stop" (the point's later equipment rows are not judged). `Evalua_Equipo` judges one equipment
// row alone when a caller walks the rows itself. Database errors pass to the caller; an
// unreadable start of operation does not: it makes the equipment Incompleto with `aviso` set.
#include <QDate>
#include <QHash>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::sec2 {

enum class PerfilNormas { Cumplimiento, Emisiones };

enum class Desenlace {
  NoAplica,       // the norm does not concern this equipment; the point's later rows are skipped
  SinParametros,  // the point reports no parameter at all; handled as NoAplica
  Completo,       // every required parameter is reported (or nothing is required)
  Incompleto,     // some required parameter is missing, or the requirement could not be decided
};

// The report state the rules depend on.
struct EstadoReporte {
  QString clave;      // system key of the open report
  QString nra;        // establishment number
  int anio = 0;       // report year
  QString actividad;  // establishment's activity code ("" when it has none)
  static EstadoReporte De_Globales();
};

// One equipment row of an emission point.
struct EquipoPunto {
  int proceso = 0;         // pgen_pgen: the generation process that burns the fuels
  QString clave;           // prco_nomb, the three-digit equipment type key
  QString subsectores;     // cteg_subsector: activity codes the type applies to
  QString normaAplicable;  // cteg_nomap: "85", "43", "NE", "NA" ...
  qint64 capacidad = 0;    // prco_ccde to the nearest whole number, halves to even
  QString unidad;          // ctun_abre of the capacity unit
};

// What the combustion-equipment test decided, read again by the limit checks of table 2.2.
struct DatosNOM085 {
  bool edicion2011 = false;
  bool fuenteNueva = false;
  QString estado;        // fuel state after the solid/liquid merge of existing sources
  qint64 capacidad = 0;  // in "cc" or in GJ/h, whole number
  QString rangos;        // bracket numbers, each followed by ","
};

struct EvaluacionEquipo {
  Desenlace desenlace = Desenlace::NoAplica;
  QString faltantes;    // names of the missing parameters joined by ", "
  QString aviso;        // why the requirement could not be decided (then Incompleto)
  QString claveEquipo;  // the key the norm rows were selected with (own equipment for NOM-040)
  bool Detiene() const { return desenlace == Desenlace::NoAplica || desenlace == Desenlace::SinParametros; }
};

struct ExamenPunto {
  int punto = 0;
  long norma = 0;
  // Every equipment judged, in order (the one that stopped the walk included). The NOM-039
  // run made before the equipment rows carries an empty EquipoPunto.
  std::vector<std::pair<EquipoPunto, EvaluacionEquipo>> evaluados;
  int completos = 0;         // equipment that passed: one value-check pass / recomputation each
  EquipoPunto ultimoEquipo;  // the last equipment row read (key replaced as NOM-040 replaced it)
  DatosNOM085 nom085;        // as the last combustion-equipment test of the pair left it
};

class AplicabilidadNormas {
 public:
  AplicabilidadNormas(db::Database& base, EstadoReporte reporte, PerfilNormas perfil);

  // The point's equipment in equipment-key order; only rows whose type and unit are catalogued
  // (and, for table 2.3, whose type has a norm other than "NA").
  std::vector<EquipoPunto> Equipos_Del_Punto(int punto);
  // Reads the equipment of every point of the report at once, for a walk over all of them.
  void Lee_Equipos_De_Todos_Los_Puntos();
  // Walks the point's equipment for one norm key with the gates of the profile.
  ExamenPunto Examina_Punto(int punto, long norma);
  // The norm test of one equipment row, without the walk's gates.
  EvaluacionEquipo Evalua_Equipo(int punto, long norma, const EquipoPunto& equipo);

  const DatosNOM085& NOM085() const { return nom085_; }

 private:
  struct Renglones;
  EvaluacionEquipo Prueba_General(int punto, long norma, const EquipoPunto& equipo);
  EvaluacionEquipo Prueba_NOM085(int punto, long norma, const EquipoPunto& equipo);
  QStringList Parametros_Reportados(int punto, bool varianteNOM137);
  bool Producto_Con_Texto(const QStringList& textos);
  QString Equipo_Propio_Del_Punto(int punto);
  // The process code (`depro_subn`) under which the point is shown; empty when it has none.
  QString Codigo_Del_Punto(int punto);
  QString Estado_Combustible(int proceso);

  db::Database& base_;
  EstadoReporte reporte_;
  PerfilNormas perfil_;
  DatosNOM085 nom085_;
  // The equipment of the points read so far, each point once; all of them when a walk over every
  // point read them together.
  QHash<int, std::vector<EquipoPunto>> equipos_;
  bool todosLosPuntos_ = false;
  void Lee_Equipos(std::optional<int> punto);
};

// A design capacity brought to the bracket scale ("cc" stays "cc", the rest goes to GJ/h) as a
// whole number, halves to even. Returns -1 when it cannot be converted (no unit, an unknown one,
// or a capacity of 0 or less).
qint64 Capacidad_Normalizada(qint64 capacidad, const QString& unidad);

// The capacity bracket of the combustion-equipment norm. numero 1 (below the first bracket) has
// no rows; abierto means the lower bound is Null in the catalogue.
struct RangoNOM085 {
  int numero = 1;
  bool abierto = false;
  double minimo = 0;
  double maximo = 0;
  bool fusion = false;  // "Sólidos"/"Líquidos" read the rows of "Sólidos y Líquidos"
};
RangoNOM085 Rango_Capacidad_NOM085(bool fuenteNueva, bool escalaCC, qint64 capacidad);

}  // namespace zqv::sec2
