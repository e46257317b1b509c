#pragma once

namespace zqv::db {

// Field types, with the engine's numbering.
enum TipoCampo : int {
  dbBoolean = 1,
  dbByte = 2,
  dbInteger = 3,
  dbLong = 4,
  dbCurrency = 5,
  dbSingle = 6,
  dbDouble = 7,
  dbDate = 8,
  dbText = 10,
  dbMemo = 12,
};

// Field attribute: the value is assigned by the engine on insert.
inline constexpr int dbAutoIncrField = 16;

// Kinds of recordset.
enum TipoRecordset : int {
  dbOpenTable = 1,
  dbOpenDynaset = 2,
  dbOpenSnapshot = 4,
};

// Options of Execute. A distinct type so that a list of bound values never reads as options.
enum OpcionesEjecucion : int {
  dbSinOpciones = 0,
  dbFailOnError = 128,
};

// Relation attributes.
inline constexpr int dbRelationUpdateCascade = 256;
inline constexpr int dbRelationDeleteCascade = 4096;

}  // namespace zqv::db
