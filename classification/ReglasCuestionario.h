#pragma once
// The classification questionnaire without its window: the answers (one option pair per
// question), which question frames are shown and where, the category and answer flags the save
// stores, and the two section texts the window shows and the purge reads. The window mirrors this
// state onto its controls after every event; tests drive it directly.
#include <QString>
#include <array>
#include <functional>

namespace zqv::clasificacion {

// The question frames, in the order the rules name them.
enum MarcoPregunta { fmeCUE1, fmeCUE2, fmeCUE3, fmeCUE4, fmeCUE5, fraDar, fraGrp, frmRter, fraLau, kMarcos };

struct EstadoMarco {
  bool Enabled = false;
  bool Visible = false;
  int Left = 0;
  int Top = 0;
};

struct EstadoEtiqueta {
  QString Caption;
  bool Enabled = true;
  bool Visible = true;
};

class ReglasCuestionario {
 public:
  static constexpr int kOpciones = 18;

  ReglasCuestionario();

  // --- The answers ---
  bool Opcion(int i) const { return i >= 0 && i < kOpciones && opcion_[i]; }
  // As code sets an option: true on a clear option clears the other answer of its question and
  // runs the option's rule; false clears it and runs nothing.
  void SetOpcion(int i, bool valor);
  // The user picks option i: it is set, the other answer of its question cleared, and its rule
  // runs (also when it was set already, as the window raises the click again).
  void Elige(int i);
  // The rule of an option, as its click runs it.
  void optCUE_Click(int Index);

  // --- What the window shows ---
  std::array<EstadoMarco, kMarcos> marcos;
  EstadoEtiqueta lblAcumulaSecc, lblDatosReg, lblSecRep, lblEtiqSsector;
  EstadoEtiqueta lblMuestra{QString(), false, false};
  int lblMuestraLeft = 5460, lblMuestraTop = 1140, lblMuestraWidth = 8795;
  bool btnGuardar = false;

  // --- What the save stores ---
  QString strCveClasif;
  QString strFfjfAr, strFfjfRp, strFfjfRt, strFfjfRp10, strMrpAr, strMrpRp10, strGgrpAr, strGgrpRp, strGgrpRt,
      strNiRp;
  QString strCaSsector;
  QString strAcumulaSecc, strSeccObligadas, strGuardaDatoAcumulado, strAcumulaSecSinRt;
  // The [RESIDUOSPELIGROSOS] ENABLE setting read when the window loads.
  QString strEnableSecRP;

  // The window's sector list: choosing entry n there (as the rules do) reloads the activity list
  // with its blank entry chosen, which in turn calls Actividad_En_Blanco. Unset, nothing happens.
  std::function<void(int)> FijaSector;
  // Whether the state edition shows Section VI; unset, it is read from the report state and cfrg.
  std::function<bool()> MuestraRuido;

  // --- Procedures the rules and the window share ---
  QString vsValidaOpciones(const QString& pstrSector1, bool pblnArSi, bool pblnArNo, bool pblnRpSi,
                           bool pblnRpNo, bool pblnRtSi, bool pblnRtNo, bool pblnRp10tSi, bool pblnRp10tNo);
  void sDeshabilita();
  void sDeshabilitaOptionB();
  void sLimpiaOptionsB();
  void sPreparaCuestionario();
  void sUbicaFrames(const QString& pStrTipo, int pintNleft, int pintNtop);
  bool vsIndicador(int pintIndice) const;

  // --- The window's own events that act on the answers ---
  // The load: every question hidden and cleared, the flags emptied, the activity question shown.
  void Prepara();
  // An activity of the list was chosen; `claveActividad` is its activity class.
  void Actividad_Elegida(const QString& claveActividad);
  // The blank activity entry was chosen.
  void Actividad_En_Blanco();
  // "Reinicia Cuestionario": back to the first question; the sector list itself is the window's.
  void Reinicia();

  // The answer that decides the stored row: the first of options 0, 2, 4, 6, 8, 10 and 12 that
  // counts as chosen; -1 when none does.
  int Opcion_Decisiva() const;
  // The category of that answer: "FFJF", "MRME_MRSU", "MPGRP", "ND"; empty for -1.
  static QString Categoria_De_Opcion(int opcion);

 private:
  bool Ruido() const;
  void Muestra(MarcoPregunta m);
  void Oculta(MarcoPregunta m);
  void Limpia(std::initializer_list<int> opciones);
  void Borra_Resultado();
  void Refresca(const QString& categoria);

  std::array<bool, kOpciones> opcion_{};
};

// Whether the state edition lists Section VI (noise and vibration): jurisdiction "E", the state
// files present, and the cfrg [RUIDOYVIBRACIONES] MOSTRAR setting neither empty nor "FALSE".
bool Muestra_Seccion_Ruido();

}  // namespace zqv::clasificacion
