#pragma once
// A report open in the program as the first registration page leaves it: the establishment's
// year row, the report row and the criteria rows of the registration pages.
#include "tests/registration/RegistroPrueba.h"

namespace zqv::pruebas {

class ReporteAbierto : public RegistroPrueba {
 protected:
  // An official number: class LQ, Baja California Sur (03), Los Cabos (03008).
  inline static const QString kNRA = QStringLiteral("ABCLQ0300811");
  inline static const QString kClave = QStringLiteral("CLAVE00001");

  void SetUp() override {
    RegistroPrueba::SetUp();
    auto& g = core::G();
    g.gsReporte = {kClave, kNRA};
    g.gsSeleccion[2].clear();
    Ejecuta(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_ca) VALUES (?, '2023', 'LQ')"),
            {kNRA});
    Ejecuta(QStringLiteral("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES (?, ?, '2023')"),
            {kClave, kNRA});
    for (int criterio : {10, 11, 12, 15, 16})
      Ejecuta(
          QStringLiteral("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, ?, '0')"),
          {kClave, criterio});
  }

  QString Criterio(int criterio) {
    return Valor(
               QStringLiteral("SELECT ctre_ok FROM CRITREPORT WHERE ctre_clve_sis = ? AND crte_id_crit = ?"),
               {kClave, criterio})
        .toString();
  }
};

}  // namespace zqv::pruebas
