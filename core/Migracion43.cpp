#include "core/Migracion43.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Bitacora.h"

namespace zqv::core {

using zqv::db::Database;
using zqv::db::Recordset;
using zqv::db::Transaccion;

namespace {

// Company key of the establishment itself among the companies of table 4.3.
constexpr int kEmpresaPropia = 99999;

struct Columna {
  const char* origen;
  const char* destino;
};

const Columna kColumnasResiduo[] = {
    {"emrp_nom", "marp_nom"},
    {"emrp_clve_resid", "marp_clve_res"},
    {"emrp_corr", "marp_c"},
    {"emrp_reac", "marp_r"},
    {"emrp_expl", "marp_e"},
    {"emrp_toxi", "marp_t"},
    {"emrp_infl", "marp_i"},
    {"emrp_biol", "marp_b"},
    {"emrp_tipo_tran", "marp_tipo"},
    {"emrp_moma", "marp_moda"},
    {"emrp_cant", "marp_cant"},
    {"emrp_unid", "marp_unid"},
    {"emrp_otro_res", "marp_otro_res"},
};

const Columna kColumnasTransporte[] = {
    {"trep_cant", "tram_cant"},       {"trep_unid", "tram_unid"},       {"trep_nom_tra", "tram_nom_tra"},
    {"trep_num_tra", "tram_num_tra"}, {"trep_nom_emp", "tram_nom_emp"}, {"trep_num_emp", "tram_num_emp"},
};

template <size_t N>
QString Insercion(const QString& tabla, const QStringList& llaves, const Columna (&columnas)[N]) {
  QStringList nombres = llaves;
  for (const Columna& c : columnas) nombres << QString::fromUtf8(c.destino);
  QStringList marcas;
  for (qsizetype i = 0; i < nombres.size(); ++i) marcas << QStringLiteral("?");
  return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
      .arg(tabla, nombres.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
}

// The keys followed by the copied columns of the current source row, each as it is (Null stays).
template <size_t N>
QVariantList Valores(QVariantList llaves, const Recordset& rs, const Columna (&columnas)[N]) {
  for (const Columna& c : columnas) llaves << rs[QString::fromUtf8(c.origen)];
  return llaves;
}

// The highest number already used, so that rows the report holds in the target tables keep
// their keys and the copies never collide with them.
int Mayor_Numero(Database& db, const QString& sql, const QVariantList& valores) {
  Recordset rs = db.OpenRecordset(sql, valores, zqv::db::dbOpenSnapshot);
  if (rs.Eof()) return 0;
  const QVariant v = rs.Fields(0).Value();
  return v.isNull() ? 0 : v.toInt();
}

void Registra_Fallo(const QString& numero, const QString& descripcion) {
  zqv::sys::Escribe_Bitacora(QStringLiteral("Recupera_Datos_Sec_4_3:\r\n") + numero + QStringLiteral(": ") +
                             descripcion);
}

// The establishment's own wastes ("TD") under the company 99999.
void Migra_Establecimiento(Database& db, const QString& clave, const QString& nra) {
  Transaccion transaccion(db);
  Recordset rs = db.OpenRecordset(
      QStringLiteral("SELECT * FROM EMPMRP WHERE emrp_clve_sis = ? AND emrp_tipo = 'TD' ORDER BY _rowid_"),
      {clave}, zqv::db::dbOpenSnapshot);
  if (!rs.Eof()) {
    Recordset empresa = db.OpenRecordset(
        QStringLiteral("SELECT * FROM EMARESPE WHERE emar_clve_sis = ? AND emar_nra = ?"), {clave, nra});
    // A row under 99999 that still carries an older NRA is the establishment all the same;
    // adding another under that key would fail.
    if (empresa.Eof())
      empresa = db.OpenRecordset(
          QStringLiteral("SELECT * FROM EMARESPE WHERE emar_clve_sis = ? AND emar_clve_emp = ?"),
          {clave, kEmpresaPropia});
    if (empresa.Eof()) {
      empresa.AddNew();
    } else {
      empresa.Edit();
    }
    empresa.Fields(QStringLiteral("emar_clve_sis")).SetValue(clave);
    empresa.Fields(QStringLiteral("emar_clve_emp")).SetValue(kEmpresaPropia);
    empresa.Fields(QStringLiteral("emar_nra")).SetValue(nra);
    empresa.Update();

    zqv::db::Statement residuo = db.Prepare(Insercion(
        QStringLiteral("MANREPE"), {"marp_clve_sis", "marp_clve_emp", "marp_clve"}, kColumnasResiduo));
    int numero = Mayor_Numero(db,
                              QStringLiteral("SELECT max(marp_clve) FROM MANREPE WHERE marp_clve_sis = ? AND "
                                             "marp_clve_emp = ?"),
                              {clave, kEmpresaPropia});
    for (; !rs.Eof(); rs.MoveNext())
      residuo.Execute(Valores({clave, kEmpresaPropia, ++numero}, rs, kColumnasResiduo));
  }
  db.Execute(QStringLiteral("DELETE FROM EMPMRP WHERE emrp_clve_sis = ? AND emrp_tipo = 'TD'"), {clave},
             zqv::db::dbFailOnError);
  transaccion.Commit();
}

// What stands for a client's RUPA, NRA or name: the earliest layout knew it only by its number.
// It holds a blank, so it never equals an establishment's NRA.
QString Nombre_Cliente(const QVariant& numero) {
  if (numero.isNull()) return QStringLiteral("Cliente sin número");
  return QStringLiteral("Cliente ") + numero.toString();
}

// The wastes managed for clients ("ES"): one company per client number, its wastes numbered
// from 1, and the client's transport rows under its first waste.
void Migra_Clientes(Database& db, const QString& clave) {
  Transaccion transaccion(db);
  Recordset rs =
      db.OpenRecordset(QStringLiteral("SELECT * FROM EMPMRP WHERE emrp_clve_sis = ? AND emrp_tipo = 'ES' "
                                      "ORDER BY emrp_clve_trp, _rowid_"),
                       {clave}, zqv::db::dbOpenSnapshot);
  if (!rs.Eof()) {
    zqv::db::Statement empresa = db.Prepare(
        QStringLiteral("INSERT INTO EMARESPE (emar_clve_sis, emar_clve_emp, emar_nra) VALUES (?, ?, ?)"));
    zqv::db::Statement residuo = db.Prepare(Insercion(
        QStringLiteral("MANREPE"), {"marp_clve_sis", "marp_clve_emp", "marp_clve"}, kColumnasResiduo));
    zqv::db::Statement transporte = db.Prepare(Insercion(
        QStringLiteral("TRAEMAREP"), {"tram_clve_sis", "tram_clve_emp", "tram_clve_marp", "tram_clve_tran"},
        kColumnasTransporte));
    int cliente = Mayor_Numero(
        db,
        QStringLiteral(
            "SELECT max(emar_clve_emp) FROM EMARESPE WHERE emar_clve_sis = ? AND emar_clve_emp <> ?"),
        {clave, kEmpresaPropia});
    bool hayPrevio = false;
    QVariant previo;
    int numero = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
      const QVariant trp = rs[QStringLiteral("emrp_clve_trp")];
      // Rows without a client number make one client of their own instead of joining the first.
      const bool nuevo = !hayPrevio || trp.isNull() != previo.isNull() || trp.toString() != previo.toString();
      if (nuevo) {
        ++cliente;
        empresa.Execute({clave, cliente, Nombre_Cliente(trp)});
        numero = 0;
      }
      residuo.Execute(Valores({clave, cliente, ++numero}, rs, kColumnasResiduo));
      // The transport rows belong to the client, not to one of its wastes: copied once, under
      // its first waste, so that no quantity is counted twice.
      if (nuevo && !trp.isNull()) {
        Recordset tr =
            db.OpenRecordset(QStringLiteral("SELECT * FROM TRATREPE WHERE trep_clve_sis = ? AND trep_tipo = "
                                            "'ES' AND trep_clve_trp = ? ORDER BY _rowid_"),
                             {clave, trp}, zqv::db::dbOpenSnapshot);
        int fila = 0;
        for (; !tr.Eof(); tr.MoveNext())
          transporte.Execute(Valores({clave, cliente, numero, ++fila}, tr, kColumnasTransporte));
      }
      hayPrevio = true;
      previo = trp;
    }
  }
  db.Execute(QStringLiteral("DELETE FROM EMPMRP WHERE emrp_clve_sis = ? AND emrp_tipo = 'ES'"), {clave},
             zqv::db::dbFailOnError);
  transaccion.Commit();
}

template <typename Mitad>
void Corre_Mitad(Mitad&& mitad) {
  try {
    mitad();
  } catch (const std::exception& e) {
    Registra_Fallo(QString::number(Numero_Error(e)), Descripcion_Error(e));
  } catch (...) {
    Registra_Fallo(QStringLiteral("0"), QStringLiteral("Error desconocido"));
  }
}

}  // namespace

void Recupera_Datos_Sec_4_3() {
  Database db = G().gdbBase;
  const QString clave = G().gsReporte[0];
  const QString nra = G().gsReporte[1];
  Corre_Mitad([&] { Migra_Establecimiento(db, clave, nra); });
  Corre_Mitad([&] { Migra_Clientes(db, clave); });
}

}  // namespace zqv::core
