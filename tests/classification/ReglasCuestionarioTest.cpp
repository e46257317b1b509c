#include <gtest/gtest.h>

#include <vector>

#include "classification/ReglasCuestionario.h"
#include "core/Globales.h"
#include "tests/classification/SaltoLinea.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace zqv::clasificacion {
namespace {

// Steps of an answer sequence: an option index, or one of these.
constexpr int kActividad = 100;  // an activity of the list chosen
constexpr int kReinicia = 101;   // "Reinicia Cuestionario"

// The rules as the window drives them: the load, then the user's steps. The sector list is a
// stand-in whose change reloads a blank activity list, as the window's does.
struct Cuestionario {
  ReglasCuestionario r;
  int sector = -1;
  explicit Cuestionario(const QString& enable) {
    r.strEnableSecRP = enable;
    r.FijaSector = [this](int n) {
      if (n == sector) return;
      sector = n;
      r.Actividad_En_Blanco();
    };
    r.Prepara();
    r.FijaSector(0);
  }
  void Paso(int p) {
    if (p == kActividad) {
      sector = 1;
      r.Actividad_En_Blanco();
      r.Actividad_Elegida(QStringLiteral("LQ"));
    } else if (p == kReinicia) {
      r.Reinicia();
    } else {
      r.Elige(p);
    }
  }
};

using pruebas::S;

struct Caso {
  const char* nombre;
  const char* enable;
  std::vector<int> pasos;
  const char* categoria;
  QString secciones;
  bool guardar;
  int decisiva;
};

TEST(ReglasCuestionario, SecuenciasDeRespuestas) {
  core::Reinicia_Globales();
  const std::vector<Caso> casos = {
      {"FFJF sin agua", "TRUE", {kActividad, 5}, "FFJF", "Sección I y II." + S, true, 0},
      {"FFJF completo",
       "TRUE",
       {kActividad, 4, 6, 14, 12},
       "FFJF",
       "Sección I y II." + S + "Sección III." + S + "Sección 4.1.1" + S + "Sección 4.1.2" + S +
           "Sección 4.2.1 y 4.2.2" + S,
       true,
       0},
      {"MRME_MRSU con agua y menos de 10 t",
       "TRUE",
       {1, 2, 4, 12},
       "MRME_MRSU",
       "Sección III." + S + "Sección 4.1.1 y 4.1.2" + S + "Sección 4.2.1" + S,
       true,
       2},
      {"MPGRP sin agua", "TRUE", {1, 3, 10, 5}, "MPGRP", "Sección 4.2.1 y 4.2.2" + S, true, 10},
      {"MPGRP con agua y RME",
       "",
       {1, 3, 10, 4, 6},
       "MPGRP",
       "Sección III." + S + "Sección 4.1.1" + S + "Sección 4.2.1 y 4.2.2" + S,
       true,
       10},
      {"no obligado", "TRUE", {1, 3, 11}, "ND", "", false, -1},
      {"sin actividad", "TRUE", {kActividad, 4, 1}, "", "", false, -1},
      {"reinicio", "TRUE", {kActividad, 4, kReinicia}, "FFJF", "", false, 0},
      {"8 y 9 no cambian nada", "TRUE", {1, 3, 10, 5, 8, 9}, "MPGRP", "Sección 4.2.1 y 4.2.2" + S, true, 10},
  };
  for (const Caso& c : casos) {
    Cuestionario q(QString::fromLatin1(c.enable));
    for (int p : c.pasos) q.Paso(p);
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(q.r.strCveClasif, QString::fromLatin1(c.categoria));
    EXPECT_EQ(q.r.lblAcumulaSecc.Caption, c.secciones);
    EXPECT_EQ(q.r.btnGuardar, c.guardar);
    EXPECT_EQ(q.r.Opcion_Decisiva(), c.decisiva);
  }
}

TEST(ReglasCuestionario, BanderasDeRespuesta) {
  core::Reinicia_Globales();
  Cuestionario q(QStringLiteral("TRUE"));
  for (int p : {kActividad, 4, 7, 14, 13}) q.Paso(p);
  EXPECT_EQ(q.r.strFfjfAr, "S");
  EXPECT_EQ(q.r.strFfjfRp, "N");
  EXPECT_EQ(q.r.strFfjfRt, "S");
  EXPECT_EQ(q.r.strFfjfRp10, "N");
  EXPECT_EQ(q.r.lblDatosReg.Caption, " Datos de Registro.");
  EXPECT_EQ(q.r.lblSecRep.Caption, "Sección V");
  // RT "No." records an empty flag, and clears the other category's RT flag too.
  q.r.strGgrpRt = QStringLiteral("S");
  q.Paso(15);
  EXPECT_EQ(q.r.strFfjfRt, "");
  EXPECT_EQ(q.r.strGgrpRt, "");
  // The hazardous-waste question moved beside the others once RT was answered.
  EXPECT_TRUE(q.r.marcos[fmeCUE5].Visible);
  EXPECT_EQ(q.r.marcos[fmeCUE5].Left, 10600);
}

TEST(ReglasCuestionario, PreguntasQueSeMuestran) {
  core::Reinicia_Globales();
  {  // After the load only the activity question is shown, the blank activity counting as found.
    Cuestionario q(QStringLiteral("TRUE"));
    EXPECT_TRUE(q.r.marcos[fmeCUE1].Visible);
    for (MarcoPregunta m : {fmeCUE2, fmeCUE3, fmeCUE4, fmeCUE5, fraDar, fraGrp, frmRter, fraLau})
      EXPECT_FALSE(q.r.marcos[m].Visible) << m;
    EXPECT_TRUE(q.r.Opcion(0));
    EXPECT_FALSE(q.r.btnGuardar);
    q.Paso(kActividad);
    for (MarcoPregunta m : {fraDar, fraGrp, frmRter, fmeCUE5}) EXPECT_TRUE(q.r.marcos[m].Visible) << m;
    EXPECT_EQ(q.r.marcos[fraGrp].Top, 2650);
    EXPECT_EQ(q.r.strCaSsector, "LQ");
  }
  {  // "FALSE": no under-10-tonnes question, and "No." to the manager question ends at once.
    Cuestionario q(QStringLiteral("FALSE"));
    q.Paso(1);
    EXPECT_TRUE(q.r.marcos[fmeCUE2].Visible);
    q.Paso(2);
    EXPECT_FALSE(q.r.marcos[fmeCUE5].Visible);
    q.Paso(3);
    EXPECT_EQ(q.r.strCveClasif, "ND");
    EXPECT_TRUE(q.r.marcos[fmeCUE2].Visible);
    EXPECT_TRUE(q.r.Opcion(3));
    EXPECT_FALSE(q.r.marcos[fmeCUE4].Visible);
    EXPECT_TRUE(q.r.lblMuestra.Visible);
    EXPECT_TRUE(
        q.r.lblMuestra.Caption.startsWith("Usted no está obligado a presentar la Vormelia Estatal (ZQVE). "));
  }
  {  // Any other setting: "No." leads to the generator question.
    Cuestionario q(QStringLiteral("true"));
    q.Paso(1);
    q.Paso(3);
    EXPECT_TRUE(q.r.marcos[fmeCUE4].Visible);
    EXPECT_EQ(q.r.marcos[fmeCUE4].Left, 240);
    EXPECT_FALSE(q.r.marcos[fmeCUE2].Visible);
    EXPECT_EQ(q.r.strCveClasif, "");
  }
  {  // After "No se encuentra la actividad." nothing of the activity question is chosen.
    Cuestionario q(QStringLiteral("TRUE"));
    q.Paso(kActividad);
    q.Paso(1);
    EXPECT_FALSE(q.r.Opcion(0));
    EXPECT_FALSE(q.r.Opcion(1));
    EXPECT_EQ(q.sector, 0);
  }
}

TEST(ReglasCuestionario, IndicadorYUbicacion) {
  ReglasCuestionario r;
  for (int i : {4, 6}) {
    r.SetOpcion(i, true);
    EXPECT_FALSE(r.vsIndicador(i)) << i;
  }
  const EstadoMarco antes = r.marcos[fraDar];
  r.sUbicaFrames(QStringLiteral("ar"), 1, 1);
  EXPECT_EQ(r.marcos[fraDar].Left, antes.Left);
  r.sUbicaFrames(QStringLiteral("AR"), 1, 2);
  EXPECT_EQ(r.marcos[fraDar].Left, 1);
  EXPECT_EQ(r.marcos[fraDar].Top, 2);
}

TEST(ReglasCuestionario, SeccionVIEnLaEdicionEstatal) {
  pruebas::CarpetaAplicacionTemporal carpeta(false);
  ASSERT_TRUE(carpeta.Valida());
  struct CasoRuido {
    const char* jurisdiccion;
    const char* cfrg;
    bool seccionVI;
  };
  const CasoRuido casos[] = {
      {"E", "[RUIDOYVIBRACIONES]\r\nMOSTRAR=False\r\n", true},
      {"E", "[RUIDOYVIBRACIONES]\r\nMOSTRAR=FALSE\r\n", false},
      {"E", "[RUIDOYVIBRACIONES]\r\nMOSTRAR=\r\n", false},
      {"E", "[OTRA]\r\n", false},
      {"F", "[RUIDOYVIBRACIONES]\r\nMOSTRAR=TRUE\r\n", false},
  };
  for (const CasoRuido& c : casos) {
    core::Reinicia_Globales();
    core::G().gsJurisdiccion = QString::fromLatin1(c.jurisdiccion);
    core::G().gbEdicionEstatal = true;
    core::G().gsCarpetaEstatal = QStringLiteral("\\Estatal");
    ASSERT_TRUE(carpeta.Escribe_Archivo(QStringLiteral("\\Estatal\\cfrg"), QString::fromLatin1(c.cfrg)));
    ReglasCuestionario r;
    // "ND" keeps the list it had, and still rewrites the required sections.
    r.strAcumulaSecc = QStringLiteral("antes");
    EXPECT_EQ(r.vsValidaOpciones(QStringLiteral("ND"), true, false, true, false, true, false, true, false),
              "antes");
    EXPECT_EQ(r.strSeccObligadas, c.seccionVI ? "Sección V\r\nSección VI" : "Sección V") << c.cfrg;
  }
  core::Reinicia_Globales();
}

}  // namespace
}  // namespace zqv::clasificacion
