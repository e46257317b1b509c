#include "sections/sec2/datos/Tabla22.h"

#include <QHash>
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
using core::Nulo_Si_Vacio;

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

// A key value as the look-ups compare it: Null apart from every value.
QString Clave_Valor(const QVariant& v) { return v.isNull() ? QStringLiteral("\x01") : Texto_Campo(v); }

// What the rows of the table name by key, read once for a load or a save: one query per row
// and key made a large table crawl. Where several rows share a key the first stored wins, as
// the single look-ups find it.
struct Catalogos22 {
  Catalogos22(db::Database& base, const QString& clave)
      : unidades(base), nombresProceso(core::Nombres_De_Los_Procesos(base, clave)) {
    db::Recordset procesos = base.OpenRecordset(
        QStringLiteral("SELECT depro_ptem, depro_subn FROM DESCPRO WHERE depro_clve_sis = ? ORDER BY rowid"),
        {clave}, db::dbOpenSnapshot);
    for (; !procesos.Eof(); procesos.MoveNext()) {
      const QVariant ptem = procesos.Fields(0).Value();
      const QVariant subn = procesos.Fields(1).Value();
      // The diagram's names compare as the catalogue's texts do, letter case aside.
      const QString nombre = subn.toString().toCaseFolded();
      if (!subn.isNull() && !procesosPorNombre.contains(nombre)) procesosPorNombre.insert(nombre, ptem);
    }
    // A key names one parameter under several norms: its name is read from the lowest norm, as
    // the catalogue's key index orders them.
    db::Recordset parametros = base.OpenRecordset(
        QStringLiteral("SELECT eqno_clve, eqno_param, eqno_normp FROM CATEQNORMA ORDER BY eqno_normp, rowid"),
        db::dbOpenSnapshot);
    for (; !parametros.Eof(); parametros.MoveNext()) {
      const QVariant clve = parametros.Fields(0).Value();
      const QVariant param = parametros.Fields(1).Value();
      if (!clve.isNull() && !nombresParametro.contains(Clave_Valor(clve)))
        nombresParametro.insert(Clave_Valor(clve), Texto_Campo(param));
      const QString porNorma = Clave_Valor(parametros.Fields(2).Value()) + u'|' +
                               (param.isNull() ? QString() : param.toString().toCaseFolded());
      if (!param.isNull() && !parametrosPorNombre.contains(porNorma))
        parametrosPorNombre.insert(porNorma, Texto_Campo(clve));
    }
  }

  // The diagram name of process `ptem`, the empty text when it has none.
  QString Nombre_Proceso(qint64 ptem) const { return nombresProceso.value(ptem); }
  // The process the diagram names `nombre`; Null when none.
  QVariant Proceso(const QString& nombre) const { return procesosPorNombre.value(nombre.toCaseFolded()); }
  QString Nombre_Parametro(const QVariant& clave) const { return nombresParametro.value(Clave_Valor(clave)); }
  // The key of the parameter named `nombre` under `norma`, a norm's own before the common ones.
  QString Clave_Parametro(const QVariant& norma, const QString& nombre) const {
    const QString n = nombre.toCaseFolded();
    if (!norma.isNull()) {
      const auto propia = parametrosPorNombre.constFind(Clave_Valor(norma) + u'|' + n);
      if (propia != parametrosPorNombre.constEnd()) return *propia;
    }
    return parametrosPorNombre.value(QStringLiteral("0|") + n);
  }

  core::CatalogoUnidades unidades;
  QHash<qint64, QString> nombresProceso;
  QHash<QString, QVariant> procesosPorNombre;
  QHash<QString, QString> nombresParametro;
  QHash<QString, QString> parametrosPorNombre;  // norm "|" case-folded name -> key
};

QString Unidad(const Catalogos22& catalogos, const QVariant& clave) {
  return clave.isNull() ? QString() : catalogos.unidades.Abreviatura(Texto_Campo(clave));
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
  std::vector<QVariantList> parametros, sistemas;
  parametros.reserve(grid.size());
  const Catalogos22 catalogos(base, clave);
  for (const Renglon22& r : grid) {
    if (Es_Separador(r) || Renglon_Incompleto(r)) continue;
    const QVariant punto = catalogos.Proceso(Recorta_Blancos(r[kColPunto]));
    const int ptem = core::Entero_Guardado(Texto_Campo(punto));
    const QVariant norma = Clave_Numerica(r[kColClaveNorma]);

    QVariant claveParametro, otroParametro;
    const QString textoParametro = Recorta_Blancos(r[kColParametro]);
    if (textoParametro.contains(u':')) {
      claveParametro = 1;
      otroParametro = Nulo_Si_Vacio(Divide_En(textoParametro, u':').second);
    } else {
      // The parameters common to every norm are offered with the norm's own, so they are found
      // too; a name the norm has of its own goes first.
      claveParametro = Clave_Numerica(catalogos.Clave_Parametro(norma, textoParametro));
    }
    const auto [unidad, otraUnidad] = Divide_En(r[kColVmpUnid], u':');
    QVariantList monitoreos;
    for (int c = kColMonitoreo1; c < kColMonitoreo1 + 4; ++c)
      monitoreos << (Blanco(r[c]) ? QVariant() : QVariant(core::Lee_Numero(r[c]).valor));
    const auto [metodo, otroMetodo] = Divide_En(r[kColMetodo], u':');
    parametros.push_back({clave, ptem, norma, claveParametro, otroParametro,
                       core::Lee_Numero(r[kColVmpCant]).valor, catalogos.unidades.Clave(unidad),
                       Nulo_Si_Vacio(otraUnidad), monitoreos[0], monitoreos[1], monitoreos[2], monitoreos[3],
                       core::Lee_Numero(r[kColPromedio]).valor,
                       catalogos.unidades.Clave(Divide_En(r[kColUnidProm], u':').first),
                       Nulo_Si_Vacio(Recorta_Blancos(r[kColEficiencia])), Nulo_Si_Vacio(metodo),
                       Nulo_Si_Vacio(otroMetodo)});
    for (const auto& [codigo, texto] : Divide_Sistemas(r[kColSistemas]))
      sistemas.push_back({clave, ptem, claveParametro, codigo, Nulo_Si_Vacio(texto), norma});
  }
  db::Transaccion transaccion(base);
  // The control systems are deleted before their parameters and written after them.
  core::Reescribe_Filas(
      base,
      {{QStringLiteral("CONTAPARMNOR"),
        QStringLiteral("copn_clve_sis, copn_ptem, copn_norm, copn_para_norm, copn_otro_para, copn_vmp_cant, "
                       "copn_vmp_unid, copn_otra_unid, copn_cant_mon1, copn_cant_mon2, copn_cant_mon3, "
                       "copn_cant_mon4, copn_cant_prom, copn_unid_prom, copn_efic, copn_mce, copn_otro_mce"),
        QStringLiteral("copn_clve_sis = ?"), parametros},
       {QStringLiteral("SISEQUIC"),
        QStringLiteral("sieq_clve_sis, sieq_ptem, sieq_para_norm, sieq_equi, sieq_otro, sieq_norm"),
        QStringLiteral("sieq_clve_sis = ?"), sistemas}},
      {clave});
  transaccion.Commit();
}

std::vector<std::vector<Renglon22>> Lee_Parametros_Normados(db::Database& base, const QString& clave,
                                                            const std::map<QString, QString>& codigosNorma) {
  std::vector<std::vector<Renglon22>> grupos;
  std::map<QString, size_t> indiceGrupo;
  const Catalogos22 catalogos(base, clave);
  const QHash<qint64, QString> equipos = core::Equipos_De_Los_Procesos();
  // The control systems of the report by point and parameter, in stored order, each with its norm.
  struct Sistema {
    QVariant norma;
    QString pieza;
  };
  QHash<QString, std::vector<Sistema>> sistemas;
  {
    db::Recordset rs = base.OpenRecordset(
        QStringLiteral("SELECT sieq_ptem, sieq_para_norm, sieq_norm, sieq_equi, sieq_otro FROM SISEQUIC "
                       "WHERE sieq_clve_sis = ? ORDER BY rowid"),
        {clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QVariant ptem = rs.Fields(0).Value();
      if (ptem.isNull()) continue;  // a point is compared with "=", which Null never meets
      QString pieza = Texto_Campo(rs.Fields(3).Value());
      const QString otro = Recorta_Blancos(Texto_Campo(rs.Fields(4).Value()));
      if (!otro.isEmpty()) pieza += u':' + otro;
      sistemas[Clave_Valor(ptem) + u'|' + Clave_Valor(rs.Fields(1).Value())].push_back(
          {rs.Fields(2).Value(), pieza});
    }
  }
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
      r[kColPunto] = core::O_Blanco(Recorta_Blancos(catalogos.Nombre_Proceso(numero.toInt())));
      r[kColEquipo] = core::O_Blanco(Recorta_Blancos(equipos.value(numero.toLongLong())));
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
    const QString nombre = catalogos.Nombre_Parametro(parametro.isNull() ? QVariant(0) : parametro);
    r[kColParametro] = Con_Otro(nombre, rs[QStringLiteral("copn_otro_para")]);
    r[kColVmpCant] = Texto_Campo(rs[QStringLiteral("copn_vmp_cant")]);
    const QVariant otraUnidad = rs[QStringLiteral("copn_otra_unid")];
    r[kColVmpUnid] = Con_Otro(Unidad(catalogos, rs[QStringLiteral("copn_vmp_unid")]), otraUnidad);
    for (int k = 0; k < 4; ++k) {
      const QString m = Texto_Campo(rs[QStringLiteral("copn_cant_mon%1").arg(k + 1)]);
      r[kColMonitoreo1 + k] = m == QLatin1String("0") ? QString() : m;
    }
    r[kColPromedio] = Texto_Campo(rs[QStringLiteral("copn_cant_prom")]);
    r[kColUnidProm] = Con_Otro(Unidad(catalogos, rs[QStringLiteral("copn_unid_prom")]), otraUnidad);

    // Rows without a norm of their own (written before the norm was kept, or restored from a
    // backup) belong to every norm of the parameter at that point.
    QStringList piezas;
    const auto deRenglon =
        sistemas.constFind(Clave_Valor(ptem.isNull() ? QVariant(0) : ptem) + u'|' + Clave_Valor(parametro));
    if (deRenglon != sistemas.constEnd())
      for (const Sistema& s : *deRenglon)
        if (s.norma.isNull() || Clave_Valor(s.norma) == Clave_Valor(norma)) piezas << s.pieza;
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
