#include "sections/sec2/datos/Tabla22.h"

#include <QStringList>

#include "core/ActualizacionesEsquema.h"
#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/RenglonesRepetidos.h"
#include "core/RutinasProceso.h"
#include "core/ValoresCampo.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"

namespace zqv::sec2 {

namespace {

using core::Recorta_Blancos;
using core::Texto_Campo;

bool Blanco(const QString& t) { return Recorta_Blancos(t).isEmpty(); }
using core::Abreviatura_Unidad;
using core::Clave_Unidad;
using core::Nulo_Si_Vacio;

// The first column of the first row of a query, Null when there is none.
QVariant Primer_Valor(db::Database& base, const QString& sql, const QVariantList& valores) {
  db::Recordset rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  QVariant valor;
  if (!rs.Eof()) valor = rs.Fields(0).Value();
  rs.Close();
  return valor;
}

// A key typed or kept as text, as the number the key columns hold.
QVariant Clave_Numerica(const QString& texto) {
  const QString t = Recorta_Blancos(texto);
  if (t.isEmpty()) return QVariant();
  bool ok = false;
  const qlonglong n = t.toLongLong(&ok);
  return ok ? QVariant(n) : QVariant(t);
}

// With the other text after a colon when there is one.
QString Con_Otro(const QString& base, const QVariant& otro) {
  const QString t = Texto_Campo(otro);
  return t.isEmpty() ? base : base + u':' + t;
}

}  // namespace

bool Es_Separador(const Renglon22& r) { return r[kColTipo] == QLatin1String("-"); }

void Depura_Normados_Anio(db::Database& base, const QString& clave, int anio) {
  QString normados;  // condition on CONTAPARMNOR
  QString equipos;   // condition on SISEQUIC
  if (anio <= 2011) {
    normados = QStringLiteral("(copn_para_norm IN (61, 62, 63, 64, 65, 66, 67) OR copn_norm = 13)");
    equipos = QStringLiteral("sieq_para_norm IN (61, 62, 63, 64, 65, 66, 67)");
  } else if (anio == 2012) {
    normados = QStringLiteral("copn_para_norm IN (61, 62)");
    equipos = QStringLiteral("sieq_para_norm IN (61, 62)");
  } else {
    normados = QStringLiteral("(copn_para_norm IN (2, 3, 4, 5, 6, 61, 62) OR copn_norm = 1)");
    equipos = QStringLiteral("sieq_para_norm IN (2, 3, 4, 5, 6, 61, 62)");
  }
  db::Transaccion transaccion(base);
  // The purge is keyed on catalogue keys: rows still under the keys of an earlier catalogue
  // move to the current ones first, or it would take what the year admits.
  core::Actualiza_Claves_Normados(base);
  base.Execute(QStringLiteral("DELETE FROM CONTAPARMNOR WHERE copn_clve_sis = ? AND ") + normados, {clave},
               db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM SISEQUIC WHERE sieq_clve_sis = ? AND ") + equipos, {clave},
               db::dbFailOnError);
  transaccion.Commit();
}

void Asegura_Norma_Sistemas(db::Database& base) {
  if (core::Existe_Campo(base, QStringLiteral("SISEQUIC"), QStringLiteral("sieq_norm"))) return;
  // Through the table definition, so the column gets the type rules of the table's other columns.
  auto definicion = base.TableDefs()[QStringLiteral("SISEQUIC")];
  definicion.Fields().Append(definicion.CreateField(QStringLiteral("sieq_norm"), db::dbLong, 0));
}

std::pair<QString, QString> Divide_En(const QString& texto, QChar separador) {
  const qsizetype i = texto.indexOf(separador);
  if (i < 0) return {Recorta_Blancos(texto), QString()};
  return {Recorta_Blancos(texto.left(i)), Recorta_Blancos(texto.mid(i + 1))};
}

std::vector<std::pair<QString, QString>> Divide_Sistemas(const QString& celda) {
  std::vector<std::pair<QString, QString>> items;
  QString resto = Recorta_Blancos(celda);
  while (!resto.isEmpty()) {
    auto [item, siguiente] = Divide_En(resto, u',');
    resto = siguiente;
    items.push_back(Divide_En(item, u':'));
  }
  return items;
}

std::vector<int> Celdas_Requeridas_Vacias(const Renglon22& r) {
  static constexpr int kRequeridas[] = {kColPunto,   kColNorma,    kColParametro, kColVmpCant,
                                        kColVmpUnid, kColPromedio, kColUnidProm,  kColSistemas};
  std::vector<int> vacias;
  for (int c : kRequeridas)
    if (Blanco(r[c])) vacias.push_back(c);
  return vacias;
}

QString Clave_Renglon_Repetido(const Renglon22& r) {
  return core::Clave_Celdas(
      {r[kColPunto], r[kColEquipo], r[kColNorma], Divide_En(r[kColParametro], u':').first},
      Qt::CaseInsensitive);
}

bool Tiene_Monitoreo(const Renglon22& r) {
  for (int c = kColMonitoreo1; c < kColMonitoreo1 + 4; ++c)
    if (!Blanco(r[c])) return true;
  return false;
}

void Guarda_Parametros_Normados(db::Database& base, const QString& clave,
                                const std::vector<Renglon22>& grid) {
  db::Transaccion transaccion(base);
  base.Execute(QStringLiteral("DELETE FROM SISEQUIC WHERE sieq_clve_sis = ?"), {clave}, db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM CONTAPARMNOR WHERE copn_clve_sis = ?"), {clave},
               db::dbFailOnError);
  db::Statement parametro = base.Prepare(QStringLiteral(
      "INSERT INTO CONTAPARMNOR (copn_clve_sis, copn_ptem, copn_norm, copn_para_norm, copn_otro_para, "
      "copn_vmp_cant, copn_vmp_unid, copn_otra_unid, copn_cant_mon1, copn_cant_mon2, copn_cant_mon3, "
      "copn_cant_mon4, copn_cant_prom, copn_unid_prom, copn_efic, copn_mce, copn_otro_mce) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  db::Statement sistema = base.Prepare(QStringLiteral(
      "INSERT INTO SISEQUIC (sieq_clve_sis, sieq_ptem, sieq_para_norm, sieq_equi, sieq_otro, sieq_norm) "
      "VALUES (?, ?, ?, ?, ?, ?)"));
  for (const Renglon22& r : grid) {
    if (Es_Separador(r) || Renglon_Incompleto(r)) continue;
    const QVariant punto = Primer_Valor(
        base, QStringLiteral("SELECT depro_ptem FROM DESCPRO WHERE depro_clve_sis = ? AND depro_subn = ?"),
        {clave, Recorta_Blancos(r[kColPunto])});
    const int ptem = int(core::Val(Texto_Campo(punto)));
    const QVariant norma = Clave_Numerica(r[kColClaveNorma]);

    QVariant claveParametro, otroParametro;
    const QString textoParametro = Recorta_Blancos(r[kColParametro]);
    if (textoParametro.contains(u':')) {
      claveParametro = 1;
      otroParametro = Nulo_Si_Vacio(Divide_En(textoParametro, u':').second);
    } else {
      // The parameters common to every norm are offered with the norm's own, so they are found
      // too; a name the norm has of its own goes first.
      const QString encontrada = Recorta_Blancos(Texto_Campo(Primer_Valor(
          base,
          QStringLiteral("SELECT eqno_clve FROM CATEQNORMA WHERE (eqno_normp = ? OR eqno_normp = 0) AND "
                         "eqno_param = ? ORDER BY eqno_normp DESC"),
          {norma, textoParametro})));
      claveParametro = Clave_Numerica(encontrada);
    }
    const auto [unidad, otraUnidad] = Divide_En(r[kColVmpUnid], u':');
    QVariantList monitoreos;
    for (int c = kColMonitoreo1; c < kColMonitoreo1 + 4; ++c)
      monitoreos << (Blanco(r[c]) ? QVariant() : QVariant(core::Lee_Numero(r[c]).valor));
    const auto [metodo, otroMetodo] = Divide_En(r[kColMetodo], u':');
    parametro.Execute({clave, ptem, norma, claveParametro, otroParametro, core::Lee_Numero(r[kColVmpCant]).valor,
                       Clave_Unidad(base, unidad), Nulo_Si_Vacio(otraUnidad), monitoreos[0], monitoreos[1],
                       monitoreos[2], monitoreos[3], core::Lee_Numero(r[kColPromedio]).valor,
                       Clave_Unidad(base, Divide_En(r[kColUnidProm], u':').first),
                       Nulo_Si_Vacio(Recorta_Blancos(r[kColEficiencia])), Nulo_Si_Vacio(metodo),
                       Nulo_Si_Vacio(otroMetodo)});
    for (const auto& [codigo, texto] : Divide_Sistemas(r[kColSistemas]))
      sistema.Execute({clave, ptem, claveParametro, codigo, Nulo_Si_Vacio(texto), norma});
  }
  transaccion.Commit();
}

std::vector<std::vector<Renglon22>> Lee_Parametros_Normados(db::Database& base, const QString& clave,
                                                            const std::map<QString, QString>& codigosNorma) {
  std::vector<std::vector<Renglon22>> grupos;
  std::map<QString, size_t> indiceGrupo;
  db::Recordset rs =
      base.OpenRecordset(QStringLiteral("SELECT * FROM CONTAPARMNOR WHERE copn_clve_sis = ? ORDER BY rowid"),
                         {clave}, db::dbOpenSnapshot);
  for (int posicion = 0; !rs.Eof(); rs.MoveNext(), ++posicion) {
    const QVariant ptem = rs[QStringLiteral("copn_ptem")];
    const QVariant norma = rs[QStringLiteral("copn_norm")];
    const QVariant parametro = rs[QStringLiteral("copn_para_norm")];
    const QString claveGrupo =
        core::Clave_Celdas({ptem.isNull() ? QStringLiteral(" ") : Texto_Campo(ptem),
                            norma.isNull() ? QStringLiteral(" ") : Texto_Campo(norma)});
    Renglon22 r;
    const auto existente = indiceGrupo.find(claveGrupo);
    if (existente == indiceGrupo.end()) {
      const QString numero = ptem.isNull() ? QStringLiteral("0") : Texto_Campo(ptem);
      r[kColMarca] = QStringLiteral(" ");
      r[kColTipo] = QString::number(posicion);
      r[kColPunto] = core::O_Blanco(Recorta_Blancos(Texto_Campo(Primer_Valor(
          base, QStringLiteral("SELECT depro_subn FROM DESCPRO WHERE depro_clve_sis = ? AND depro_ptem = ?"),
          {clave, numero.toInt()}))));
      r[kColEquipo] = core::O_Blanco(Recorta_Blancos(core::Lista_Equipos_Del_Proceso(QString(), numero)));
      const auto codigo = codigosNorma.find(Texto_Campo(norma));
      r[kColNorma] =
          core::O_Blanco(Recorta_Blancos(codigo == codigosNorma.end() ? QString() : codigo->second));
      r[kColClaveNorma] = norma.isNull() ? QStringLiteral(" ") : Texto_Campo(norma);
      indiceGrupo[claveGrupo] = grupos.size();
      grupos.emplace_back();
    } else {
      // Further rows of a group carry the group's columns, as a row inserted into it would.
      const Renglon22& primero = grupos[existente->second].front();
      for (int c : {kColMarca, kColTipo, kColPunto, kColEquipo, kColNorma, kColClaveNorma}) r[c] = primero[c];
    }
    const QString nombre = Texto_Campo(
        Primer_Valor(base, QStringLiteral("SELECT eqno_param FROM CATEQNORMA WHERE eqno_clve = ?"),
                     {parametro.isNull() ? QVariant(0) : parametro}));
    r[kColParametro] = Con_Otro(nombre, rs[QStringLiteral("copn_otro_para")]);
    r[kColVmpCant] = Texto_Campo(rs[QStringLiteral("copn_vmp_cant")]);
    const QVariant otraUnidad = rs[QStringLiteral("copn_otra_unid")];
    r[kColVmpUnid] = Con_Otro(Abreviatura_Unidad(base, rs[QStringLiteral("copn_vmp_unid")]), otraUnidad);
    for (int k = 0; k < 4; ++k) {
      const QString m = Texto_Campo(rs[QStringLiteral("copn_cant_mon%1").arg(k + 1)]);
      r[kColMonitoreo1 + k] = m == QLatin1String("0") ? QString() : m;
    }
    r[kColPromedio] = Texto_Campo(rs[QStringLiteral("copn_cant_prom")]);
    r[kColUnidProm] = Con_Otro(Abreviatura_Unidad(base, rs[QStringLiteral("copn_unid_prom")]), otraUnidad);

    // Rows without a norm of their own (written before the norm was kept, or restored from a
    // backup) belong to every norm of the parameter at that point.
    db::Recordset sistemas = base.OpenRecordset(
        QStringLiteral("SELECT sieq_equi, sieq_otro FROM SISEQUIC WHERE sieq_clve_sis = ? AND sieq_ptem = ? "
                       "AND sieq_para_norm IS ? AND (sieq_norm IS ? OR sieq_norm IS NULL) ORDER BY rowid"),
        {clave, ptem.isNull() ? QVariant(0) : ptem, parametro, norma}, db::dbOpenSnapshot);
    QStringList piezas;
    for (; !sistemas.Eof(); sistemas.MoveNext()) {
      QString pieza = Texto_Campo(sistemas.Fields(0).Value());
      const QString otro = Recorta_Blancos(Texto_Campo(sistemas.Fields(1).Value()));
      if (!otro.isEmpty()) pieza += u':' + otro;
      piezas << pieza;
    }
    sistemas.Close();
    r[kColSistemas] = piezas.join(u',');
    r[kColEficiencia] = Texto_Campo(rs[QStringLiteral("copn_efic")]);
    r[kColMetodo] =
        Con_Otro(Texto_Campo(rs[QStringLiteral("copn_mce")]), rs[QStringLiteral("copn_otro_mce")]);
    grupos[indiceGrupo[claveGrupo]].push_back(r);
  }
  rs.Close();
  return grupos;
}

}  // namespace zqv::sec2
