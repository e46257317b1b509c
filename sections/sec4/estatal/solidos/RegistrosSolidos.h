#pragma once
// The generated and acquired solid-waste records of the state edition without a window: the
// generated wastes (GEMATRARUM) with their transfers (TRARESISOL), and the wastes acquired for
// recycling (RERESO) with their origins (ESPRORE). Grid rows go in and come out as texts by
// grid column; every value is bound, and writes that belong together run in one transaction,
// so a failure leaves the stored rows as they were and propagates.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace zqv::db {
class Database;
}

namespace zqv::sec4::solidos {

// ---- Record grids --------------------------------------------------------------------------
// Generated wastes, by grid column: 1 number, 2 area[:text], 3 type, 4 class[:text],
// 5 key[:text], 6 quantity, 7 unit abbreviation, 8 storage, 9 the transfers' icon.
constexpr int kColumnasGenerado = 10;
// Acquired wastes: 1 number, 2 type, 3 class[:text], 4 key[:text], 5 import authorisation,
// 6 quantity, 7 unit abbreviation, 8 the origins' icon.
constexpr int kColumnasAdquirido = 9;

// One grid row to store: the number its column 1 held (0 for none) and its texts by column.
struct RenglonRegistro {
  int anterior = 0;
  QStringList celdas;
};

// The report's rows in number order, texts by column (the icon column empty).
QList<QStringList> Lee_Generados(db::Database& base, const QString& reporte);
QList<QStringList> Lee_Adquiridos(db::Database& base, const QString& reporte);

// Rewrites the report's rows numbered 1 to n in the order given. Each row's children follow it
// to its new number; the children of a stored row that is not given (deleted or left out) go
// with it. Returns each old number that kept its children and the number it became.
QMap<int, int> Guarda_Generados(db::Database& base, const QString& reporte,
                                const QList<RenglonRegistro>& renglones);
QMap<int, int> Guarda_Adquiridos(db::Database& base, const QString& reporte,
                                 const QList<RenglonRegistro>& renglones);

// Makes the generated quantity column a double column where an older file has it of another
// type: every report's quantity converted (the leading number of a text; Null as 0), in one
// transaction. Nothing happens when it is a double already.
void Actualiza_Tipo_Cantidad(db::Database& base);

bool Existe_Generado(db::Database& base, const QString& reporte, int numero);
bool Existe_Adquirido(db::Database& base, const QString& reporte, int numero);

// ---- Transfers of a generated waste ---------------------------------------------------------
struct Transferencia {
  QString frecuencia;      // "D", "S", "M", "O", "SF" or empty
  QString otraFrecuencia;  // with "O"
  QString diasFrecuencia;  // with "SF"
  std::optional<double> cantidad;
  QString unidad;  // abbreviation (ctun_abre)
  QString manejo, otroManejo, nombre, ubicacion;
};

// The frequency texts of the grids by code, and back; empty for an unknown one.
QString Texto_Frecuencia(const QString& codigo);
QString Codigo_Frecuencia(const QString& texto);
// The value of the "Frecuencia1" piece: the text, and ":" and the detail of "O" and "SF".
QString Valor_Frecuencia(const Transferencia& t);
// Reads that value back into the code and detail; an unknown text leaves no code.
void Lee_Valor_Frecuencia(const QString& valor, Transferencia& t);

// Pop-up grid cells 1 to 6 of a transfer (column 0 empty), and back.
QStringList Celdas_Transferencia(int numero, const Transferencia& t);
Transferencia Transferencia_De_Celdas(const QStringList& celdas);

// The waste's transfers in number order.
QList<std::pair<int, Transferencia>> Lee_Transferencias(db::Database& base, const QString& reporte,
                                                        int residuo);
// Edits each transfer under its number, or adds it; a number of 0 takes one more than the
// highest stored or given. Returns the numbers used, in order.
QList<int> Guarda_Transferencias(db::Database& base, const QString& reporte, int residuo,
                                 const QList<std::pair<int, Transferencia>>& renglones);
void Elimina_Transferencia(db::Database& base, const QString& reporte, int residuo, int numero);

// ---- Origins of an acquired waste -----------------------------------------------------------
struct Procedencia {
  std::optional<double> cantidad;
  QString unidad;  // abbreviation
  QString nombre, direccion;
};

// Pop-up grid cells 1 to 5 of an origin, and back.
QStringList Celdas_Procedencia(int numero, const Procedencia& p);
Procedencia Procedencia_De_Celdas(const QStringList& celdas);

QList<std::pair<int, Procedencia>> Lee_Procedencias(db::Database& base, const QString& reporte,
                                                    int adquirido);
QList<int> Guarda_Procedencias(db::Database& base, const QString& reporte, int adquirido,
                               const QList<std::pair<int, Procedencia>>& renglones);
void Elimina_Procedencia(db::Database& base, const QString& reporte, int adquirido, int numero);

}  // namespace zqv::sec4::solidos
