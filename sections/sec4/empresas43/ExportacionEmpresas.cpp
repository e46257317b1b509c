/*
 * Takes imported rows to the database: it rearranges them into the delivery layout, finds repeated
 * wastes and stores companies with their wastes. The three steps share that layout, with the
 * company in column 1, the code in 3, the marks in 4 to 9 and quantity and unit in 12 and 13. Both
 * the repeat check and the save recognise a company by consecutive rows, so the table must arrive
 * grouped by company.
 */
#include "sections/sec4/empresas43/ExportacionEmpresas.h"

#include "core/Busquedas.h"
#include "core/ErrorSistema.h"
#include "core/LecturaNumeros.h"
#include "core/CatalogoUnidades.h"
#include "core/FormatoTexto.h"
#include "core/RenglonesRepetidos.h"
#include "core/ValoresCampo.h"
#include "platform/db/ErrorBD.h"
#include "platform/db/Recordset.h"
#include "sections/sec4/empresas43/RevisionClaves.h"

namespace zqv::empresas43 {

namespace {

using core::Nulo_Si_Vacio;

}  // namespace

Tabla Renglones_De_Entrega(db::Database& base, const Tabla& final, const QString& tag) {
  // Unit codes 1, 2 and 3 of the incoming rows stand for catalogue keys 3, 5 and 8. They are
  // looked up once before the loop; any other code leaves the unit cell empty.
  const QString unidades[3] = {core::Abreviatura_Unidad(base, QStringLiteral("3")),
                               core::Abreviatura_Unidad(base, QStringLiteral("5")),
                               core::Abreviatura_Unidad(base, QStringLiteral("8"))};
  Tabla filas;
  for (int r = 0; r < final.size(); ++r) {
    const QStringList& f = final[r];
    QStringList e(kColumnasEntrega);
    e[0] = QString::number(r + 1);
    // With any other tag the company cell stays empty, and Guarda_Empresas_Y_Residuos would count
    // such rows as omitted.
    if (tag == kPorRegistro)
      e[1] = Celda(f, 1);
    else if (tag == kPorRazonSocial)
      e[1] = Celda(f, 3);
    e[2] = Celda(f, 4);
    // Source columns 5 to 10 move one place left, to 4 to 9.
    for (int j = 5; j <= 10; ++j) e[j - 1] = Celda(f, j);
    e[3] = Celda(f, 11);
    e[12] = Celda(f, 12);
    const QString unidad = Celda(f, 13);
    if (unidad == QLatin1String("1"))
      e[13] = unidades[0];
    else if (unidad == QLatin1String("2"))
      e[13] = unidades[1];
    else if (unidad == QLatin1String("3"))
      e[13] = unidades[2];
    e[11] = Celda(f, 14);
    if (!Celda(f, 15).isEmpty())
      e[10] = core::Busca_Valor(base, QStringLiteral("SELECT cttt_cvle, cttt_desc FROM CATTTRA"),
                                QStringLiteral("cttt_desc"), Celda(f, 15), QStringLiteral("cttt_cvle"));
    filas << e;
  }
  return filas;
}

QList<int> Revisa_Residuos_Repetidos(Tabla& filas, bool elimina) {
  QList<int> marcadas;
  auto firma = [](const QStringList& f) {
    return core::Clave_Celdas({Celda(f, 1), Celda(f, 2), Celda(f, 3)});
  };
  for (int i = 0; i < filas.size(); ++i) {
    const QString empresa = Celda(filas[i], 1);
    const QString suya = firma(filas[i]);
    for (int k = i + 1; k < filas.size(); ++k) {
      // Stops at the first row of another company, so equal rows of one company that are not
      // adjacent as a group go unnoticed.
      if (Celda(filas[k], 1) != empresa) break;
      if (firma(filas[k]) != suya) continue;
      if (elimina) {
        // The next row slides into position k, so k steps back to have it compared too. The first
        // of the equal rows is the one kept.
        filas.removeAt(k--);
      } else if (!marcadas.contains(k)) {
        marcadas << k;
      }
    }
  }
  for (int r = 0; r < filas.size(); ++r) Pon_Celda(filas[r], 0, QString::number(r + 1));
  // Marks are found per first row, not in table order: for wastes X, Y, Y, X of one company, 3 is
  // found before 2.
  std::sort(marcadas.begin(), marcadas.end());
  return marcadas;
}

Exportacion Guarda_Empresas_Y_Residuos(db::Database& base, const QString& clave, const Tabla& filas) {
  Exportacion resultado;
  try {
    db::Transaccion transaccion(base);
    db::Recordset rs =
        base.OpenRecordset(QStringLiteral("SELECT max(emar_clve_emp) FROM EMARESPE"), db::dbOpenSnapshot);
    const QVariant mayor = rs.Eof() ? QVariant() : rs.Fields(0).Value();
    rs.Close();
    qlonglong numero = mayor.isNull() ? 1 : mayor.toLongLong() + 1;

    db::Statement empresa = base.Prepare(
        QStringLiteral("INSERT INTO EMARESPE (emar_clve_sis, emar_clve_emp, emar_nra) VALUES (?, ?, ?)"));
    db::Statement residuo = base.Prepare(QStringLiteral(
        "INSERT INTO MANREPE (marp_clve_sis, marp_clve_emp, marp_clve, marp_nom, marp_clve_res, "
        "marp_otro_res, "
        "marp_c, marp_r, marp_e, marp_t, marp_i, marp_b, marp_tipo, marp_moda, marp_cant, marp_unid) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    QString anterior;
    qlonglong desecho = 0;
    for (const QStringList& f : filas) {
      const QString nombre = Celda(f, 1);
      // A row without a company would become a waste of no company.
      if (nombre.trimmed().isEmpty()) {
        ++resultado.omitidos;
        continue;
      }
      // A change of name opens a company, so A, A, B, A makes three. Omitted rows leave `anterior`
      // alone, and A, blank, A stays one. The full name is compared although only 30 characters
      // are stored.
      if (nombre != anterior || resultado.empresas == 0) {
        ++numero;
        empresa.Execute({clave, numero, nombre.left(30)});
        ++resultado.empresas;
        desecho = 0;
      }
      QVariantList v{clave, numero, ++desecho, Nulo_Si_Vacio(Celda(f, 2))};
      const QString codigo = Celda(f, 3);
      const int p = codigo.indexOf(QLatin1Char(':'));
      if (p >= 0)
        v << Nulo_Si_Vacio(codigo.left(p).trimmed()) << Nulo_Si_Vacio(codigo.mid(p + 1).trimmed().left(60));
      else
        v << Nulo_Si_Vacio(codigo) << QVariant();
      // Any text in a mark cell is stored as "X", an empty cell as NULL.
      for (int c = 4; c <= 9; ++c) v << (Celda(f, c).isEmpty() ? QVariant() : QVariant(QStringLiteral("X")));
      v << Nulo_Si_Vacio(Celda(f, 10)) << Nulo_Si_Vacio(Celda(f, 11).left(150).trimmed());
      const QString cantidad = Celda(f, 12);
      v << core::Valor_Numero(cantidad, QStringLiteral("Cantidad"));
      const QString abre = Celda(f, 13).trimmed();
      v << Nulo_Si_Vacio(core::Clave_Unidad(base, abre));
      residuo.Execute(v);
      ++resultado.residuos;
      anterior = nombre;
    }
    transaccion.Commit();
    resultado.ok = true;
  } catch (const db::ErrorBD& e) {
    // Starts from a blank result, so the counts do not report rows that were undone.
    resultado = Exportacion{};
    resultado.error = e.Description();
  } catch (const core::ErrorSistema& e) {
    // A quantity that is no number: refused with its reason, nothing written.
    resultado = Exportacion{};
    resultado.error = e.Description();
  }
  return resultado;
}

}  // namespace zqv::empresas43
