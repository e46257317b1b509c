#pragma once
// A report as the program holds one once the questionnaire has classified it so that every
// section applies: the report's header, its establishment's row for the year and the sections the
// classification opens. Header only, so that the timing programs use it without the tests' main.
#include <QString>
#include <QVariantList>

#include "platform/db/Database.h"

namespace zqv::pruebas {

inline void Crea_Reporte_Clasificado(db::Database& base, const QString& clave, const QString& nra, int anio,
                                     const QString& establecimiento) {
  const QString anioTexto = QString::number(anio);
  base.Execute(QStringLiteral("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES (?, ?, ?)"),
               {clave, nra, anioTexto}, db::dbFailOnError);
  base.Execute(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio, esta_nomc) VALUES (?, ?, ?)"),
               {nra, anioTexto, establecimiento}, db::dbFailOnError);
  base.Execute(
      QStringLiteral("INSERT INTO MOVSCLASIFICA (ctcd_Clve_Sis, clas_cuest_clave, mcla_dentro_ar_seccarep, "
                     "mcla_Dentro_RmeRsu_SeccArep, mcla_Aterceros_RmeRsu, mcla_Dentro_Rp10T_SeccArep) "
                     "VALUES (?, 'FFJF', 'sec3', 'sec411', 'sec412', 'sec421422')"),
      {clave}, db::dbFailOnError);
}

}  // namespace zqv::pruebas
