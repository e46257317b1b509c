-- Report tables of Sections IV to VI: hazardous waste (tables 4.2.1 to 4.5), substances (tables 5.1 to
-- 5.6), the state edition's solid and special-handling waste (tables 4.1.1, 4.1.2 and 6.1) and the
-- record forms of solid waste.
--
-- Every row belongs to one report through its <prefix>_clve_sis column, the 10-character system key.
-- The database wipe, the NRA re-key and the restore find that column by its name alone, so no other
-- column of these tables ends its name (after the first underscore) in clve_sis or clavedelsistema.
-- Texts whose width the program does not fix are TEXT(255). A whole number whose width the program
-- does not fix is INTEGER (the wider of the two).

------------------------------------------------------------------------------------------------------
-- Table 4.2.1: hazardous waste generated, its transfers and the yearly quantities of each transfer.
------------------------------------------------------------------------------------------------------

-- Columns in the order the backup file lists them: the table 4.2.1 form reads only part of them
-- (gmrp_area, gmrp_nom, gmrp_cvre and gmrp_otra_area come only with backups).
CREATE TABLE GEMAREPE (
  gmrp_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  gmrp_clve INTEGER,
  gmrp_nrg_nomb TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_nrg_num TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_areas TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_area TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_id_rp TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_nom TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_cvre TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_cagc DOUBLE,
  gmrp_cagu TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_corr TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_reac TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_expl TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_toxi TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_te TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_th TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_tt TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_infl TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_biol TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_mezc TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_naut TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_pm TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_mm TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_otro_cvre TEXT(255) COLLATE ZQV_NOCASE,
  gmrp_otra_area TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (gmrp_clve_sis, gmrp_clve)
);

-- Columns in the order the backup file lists them. trrp_cant, trrp_unid, trrp_tipo_tran and trrp_moma
-- come only with backups and no form reads them, so they are kept as text.
CREATE TABLE TRANREPE (
  trrp_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  trrp_clve_gmrp INTEGER,
  trrp_clve INTEGER,
  trrp_cant TEXT(255) COLLATE ZQV_NOCASE,
  trrp_unid TEXT(255) COLLATE ZQV_NOCASE,
  trrp_tipo_tran TEXT(255) COLLATE ZQV_NOCASE,
  trrp_moma TEXT(255) COLLATE ZQV_NOCASE,
  trrp_nom_tran TEXT(255) COLLATE ZQV_NOCASE,
  trrp_naut_tran TEXT(255) COLLATE ZQV_NOCASE,
  trrp_nom_tran2 TEXT(255) COLLATE ZQV_NOCASE,
  trrp_naut_tran2 TEXT(255) COLLATE ZQV_NOCASE,
  trrp_nom_acop TEXT(255) COLLATE ZQV_NOCASE,
  trrp_naut_acop TEXT(255) COLLATE ZQV_NOCASE,
  trrp_nom_trat TEXT(255) COLLATE ZQV_NOCASE,
  trrp_naut_trat TEXT(255) COLLATE ZQV_NOCASE,
  trrp_pais TEXT(255) COLLATE ZQV_NOCASE,
  trrp_domi TEXT(255) COLLATE ZQV_NOCASE,
  trrp_enfe TEXT(255) COLLATE ZQV_NOCASE,
  trrp_dlmn TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (trrp_clve_sis, trrp_clve_gmrp, trrp_clve)
);

-- agen_clve is the transfers pop-up's save marker. Backups do not carry it.
CREATE TABLE ANIOGEN (
  agen_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  agen_clve_gmrp INTEGER,
  agen_clve_trrp INTEGER,
  agen_anio INTEGER,
  agen_cant DOUBLE,
  agen_unid TEXT(255) COLLATE ZQV_NOCASE,
  agen_clve INTEGER,
  PRIMARY KEY (agen_clve_sis, agen_clve_gmrp, agen_clve_trrp, agen_anio)
);

------------------------------------------------------------------------------------------------------
-- Table 4.2.2: hazardous-waste warehouses, the wastes stored in each and their storage forms.
------------------------------------------------------------------------------------------------------

CREATE TABLE CARALMAC (
  caal_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  caal_nalm SMALLINT,
  caal_tial TEXT(255) COLLATE ZQV_NOCASE,
  caal_cval TEXT(255) COLLATE ZQV_NOCASE,
  caal_cvav TEXT(255) COLLATE ZQV_NOCASE,
  caal_cvai TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (caal_clve_sis, caal_nalm)
);

-- garp_clve numbers stored wastes across the whole report and may repeat between warehouses, so the
-- table has no unique key. The backup lists garp_otro_o last. The table keeps it after garp_id_rp.
CREATE TABLE GENALREP (
  garp_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  garp_clve INTEGER,
  garp_nalm SMALLINT,
  garp_id_rp TEXT(255) COLLATE ZQV_NOCASE,
  garp_otro_o TEXT(255) COLLATE ZQV_NOCASE,
  garp_nom TEXT(255) COLLATE ZQV_NOCASE,
  garp_cvre TEXT(255) COLLATE ZQV_NOCASE,
  garp_cant DOUBLE,
  garp_unid TEXT(255) COLLATE ZQV_NOCASE,
  garp_prdo DOUBLE,
  garp_ofic TEXT(255) COLLATE ZQV_NOCASE,
  garp_fech TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX GENALREP_almacen ON GENALREP (garp_clve_sis, garp_nalm, garp_clve);

-- The backup lists farp_nalm before farp_garp_clve. The table keeps farp_garp_clve first.
CREATE TABLE FORALREPE (
  farp_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  farp_garp_clve INTEGER,
  farp_nalm SMALLINT,
  farp_clve TEXT(255) COLLATE ZQV_NOCASE,
  farp_otro TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX FORALREPE_residuo ON FORALREPE (farp_clve_sis, farp_nalm, farp_garp_clve);

------------------------------------------------------------------------------------------------------
-- Table 5.1: materials that contain register substances, their handling modes and substances.
------------------------------------------------------------------------------------------------------

CREATE TABLE INSUZOLP (
  insu_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  insu_clve SMALLINT,
  insu_tima TEXT(255) COLLATE ZQV_NOCASE,
  insu_noin TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (insu_clve_sis, insu_tima, insu_clve)
);
CREATE INDEX INSUZOLP_nombre ON INSUZOLP (insu_clve_sis, insu_noin);

-- idsu_peso is written as the typed text and summed as a number by the criteria: it is a double.
CREATE TABLE IDENSUST (
  idsu_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  idsu_clve_insu SMALLINT,
  idsu_clve_tima TEXT(255) COLLATE ZQV_NOCASE,
  idsu_cas TEXT(255) COLLATE ZQV_NOCASE,
  idsu_peso DOUBLE,
  idsu_cant DOUBLE,
  idsu_unid TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX IDENSUST_insumo ON IDENSUST (idsu_clve_sis, idsu_clve_insu, idsu_clve_tima);

CREATE TABLE MANESUST (
  masu_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  masu_clve_insu SMALLINT,
  masu_clve_tima TEXT(255) COLLATE ZQV_NOCASE,
  masu_abre TEXT(255) COLLATE ZQV_NOCASE,
  masu_otro TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX MANESUST_insumo ON MANESUST (masu_clve_sis, masu_clve_insu, masu_clve_tima);

------------------------------------------------------------------------------------------------------
-- Table 5.4.1: pollution prevention activities per material and its substances.
------------------------------------------------------------------------------------------------------

CREATE TABLE ACPRCTCN (
  apcc_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  apcc_clve INTEGER,
  apcc_noin TEXT(255) COLLATE ZQV_NOCASE,
  apcc_efis TEXT(255) COLLATE ZQV_NOCASE,
  apcc_acti TEXT(255) COLLATE ZQV_NOCASE,
  apcc_area TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (apcc_clve_sis, apcc_clve)
);
CREATE INDEX ACPRCTCN_nombre ON ACPRCTCN (apcc_clve_sis, apcc_noin);

CREATE TABLE PREVSUST (
  prev_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  prev_clve_apcc INTEGER,
  prev_cas TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX PREVSUST_material ON PREVSUST (prev_clve_sis, prev_clve_apcc);

------------------------------------------------------------------------------------------------------
-- Table 5.4.2: final disposal of substances inside the establishment, by treatment type.
------------------------------------------------------------------------------------------------------

CREATE TABLE DISPSUST (
  disu_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  disu_clve INTEGER,
  disu_tipo TEXT(255) COLLATE ZQV_NOCASE,
  disu_noin TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (disu_clve_sis, disu_tipo, disu_clve)
);

-- difi_efic holds the efficiency exactly as typed (the form writes and shows it as text).
CREATE TABLE DIFINSUS (
  difi_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  difi_clve_disu INTEGER,
  difi_tipo_disu TEXT(255) COLLATE ZQV_NOCASE,
  difi_cas TEXT(255) COLLATE ZQV_NOCASE,
  difi_cant DOUBLE,
  difi_unid TEXT(255) COLLATE ZQV_NOCASE,
  difi_efic TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (difi_clve_sis, difi_tipo_disu, difi_clve_disu, difi_cas)
);

CREATE TABLE METDITRASU (
  medi_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  medi_clve_disu INTEGER,
  medi_tipo_disu TEXT(255) COLLATE ZQV_NOCASE,
  medi_cas TEXT(255) COLLATE ZQV_NOCASE,
  medi_met TEXT(255) COLLATE ZQV_NOCASE,
  medi_otro TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX METDITRASU_sustancia ON METDITRASU (medi_clve_sis, medi_tipo_disu, medi_clve_disu, medi_cas);

------------------------------------------------------------------------------------------------------
-- Tables 5.2, 5.3, 5.5 and 5.6: emissions and transfers, accidental releases, substances received from
-- generators and reasons for changes.
------------------------------------------------------------------------------------------------------

-- emtr_clve restarts at 1 in every category and destination of a report.
CREATE TABLE EMITRANS (
  emtr_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  emtr_clve INTEGER,
  emtr_tipoET TEXT(255) COLLATE ZQV_NOCASE,
  emtr_tipo TEXT(255) COLLATE ZQV_NOCASE,
  emtr_noma TEXT(255) COLLATE ZQV_NOCASE,
  emtr_cas TEXT(255) COLLATE ZQV_NOCASE,
  emtr_area TEXT(255) COLLATE ZQV_NOCASE,
  emtr_cant DOUBLE,
  emtr_unid TEXT(255) COLLATE ZQV_NOCASE,
  emtr_mest TEXT(255) COLLATE ZQV_NOCASE,
  emtr_otro_om TEXT(255) COLLATE ZQV_NOCASE,
  emtr_tnom TEXT(255) COLLATE ZQV_NOCASE,
  emtr_tnum TEXT(255) COLLATE ZQV_NOCASE,
  emtr_moma TEXT(255) COLLATE ZQV_NOCASE,
  emtr_domi TEXT(255) COLLATE ZQV_NOCASE,
  emtr_enfe TEXT(255) COLLATE ZQV_NOCASE,
  emtr_pais TEXT(255) COLLATE ZQV_NOCASE,
  emtr_otra_tra TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (emtr_clve_sis, emtr_tipoET, emtr_tipo, emtr_clve)
);

-- Rows are kept per destination code alone. The column eacc_tipoET is only carried by restored rows.
CREATE TABLE ECACCI (
  eacc_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  eacc_clve SMALLINT,
  eacc_tipo TEXT(255) COLLATE ZQV_NOCASE,
  eacc_tipoET TEXT(255) COLLATE ZQV_NOCASE,
  eacc_noma TEXT(255) COLLATE ZQV_NOCASE,
  eacc_cas TEXT(255) COLLATE ZQV_NOCASE,
  eacc_emic DOUBLE,
  eacc_emiu TEXT(255) COLLATE ZQV_NOCASE,
  eacc_mest TEXT(255) COLLATE ZQV_NOCASE,
  eacc_otro_om TEXT(255) COLLATE ZQV_NOCASE,
  eacc_no_even DOUBLE,
  eacc_even TEXT(255) COLLATE ZQV_NOCASE,
  eacc_caus_even TEXT(255) COLLATE ZQV_NOCASE,
  eacc_moma TEXT(255) COLLATE ZQV_NOCASE,
  eacc_tnom TEXT(255) COLLATE ZQV_NOCASE,
  eacc_tnum TEXT(255) COLLATE ZQV_NOCASE,
  eacc_domi TEXT(255) COLLATE ZQV_NOCASE,
  eacc_enfe TEXT(255) COLLATE ZQV_NOCASE,
  eacc_pais TEXT(255) COLLATE ZQV_NOCASE,
  eacc_otra_tra TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (eacc_clve_sis, eacc_tipo, eacc_clve)
);

-- tdis_clve is a row number, tdis_cant a quantity.
CREATE TABLE TRADISUS (
  tdis_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  tdis_clve INTEGER,
  tdis_cont TEXT(255) COLLATE ZQV_NOCASE,
  tdis_naut TEXT(255) COLLATE ZQV_NOCASE,
  tdis_nure TEXT(255) COLLATE ZQV_NOCASE,
  tdis_raso TEXT(255) COLLATE ZQV_NOCASE,
  tdis_pais TEXT(255) COLLATE ZQV_NOCASE,
  tdis_enfe TEXT(255) COLLATE ZQV_NOCASE,
  tdis_muni TEXT(255) COLLATE ZQV_NOCASE,
  tdis_cas TEXT(255) COLLATE ZQV_NOCASE,
  tdis_cant DOUBLE,
  tdis_unid TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (tdis_clve_sis, tdis_cont, tdis_clve)
);

-- The comments cell has no length limit, so rzem_com is a long text.
CREATE TABLE RAZEMITRA (
  rzem_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  rzem_cas TEXT(255) COLLATE ZQV_NOCASE,
  rzem_just TEXT(255) COLLATE ZQV_NOCASE,
  rzem_pmsq TEXT(255) COLLATE ZQV_NOCASE,
  rzem_com LONGTEXT COLLATE ZQV_NOCASE
);
CREATE INDEX RAZEMITRA_reporte ON RAZEMITRA (rzem_clve_sis);

------------------------------------------------------------------------------------------------------
-- Table 4.4: follow-up of the recommendations made to a hazardous-waste management plan. Its rows come
-- only with restored backups. The columns are those the backup and the printable report use.
------------------------------------------------------------------------------------------------------

-- info_clve is kept as text: nothing in the program treats it as a number.
CREATE TABLE INFOATRECO (
  info_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  info_clve TEXT(255) COLLATE ZQV_NOCASE,
  info_reco TEXT(255) COLLATE ZQV_NOCASE,
  info_meta TEXT(255) COLLATE ZQV_NOCASE,
  info_indi TEXT(255) COLLATE ZQV_NOCASE,
  info_avan TEXT(255) COLLATE ZQV_NOCASE,
  info_aten TEXT(255) COLLATE ZQV_NOCASE,
  info_just TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX INFOATRECO_reporte ON INFOATRECO (info_clve_sis);

------------------------------------------------------------------------------------------------------
-- Table 4.1.1 (state edition): solid and special-handling waste generated, and the transport and
-- destination of each of its up to three movements. Wastes acquired for recycling and their origins.
------------------------------------------------------------------------------------------------------

CREATE TABLE GEMARESOLUR (
  gmrs_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  gmrs_clve INTEGER,
  gmrs_area TEXT(255) COLLATE ZQV_NOCASE,
  gmrs_tire TEXT(255) COLLATE ZQV_NOCASE,
  gmrs_resi TEXT(255) COLLATE ZQV_NOCASE,
  gmrs_cant DOUBLE,
  gmrs_unid TEXT(255) COLLATE ZQV_NOCASE,
  gmrs_alma TEXT(255) COLLATE ZQV_NOCASE,
  gmrs_tmax DOUBLE,
  gmrs_otra_area TEXT(255) COLLATE ZQV_NOCASE,
  gmrs_otro_resi TEXT(255) COLLATE ZQV_NOCASE,
  gmrs_otro_alma TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (gmrs_clve_sis, gmrs_clve)
);

-- The backup lists trars_pais after trars_dlmn. The table keeps it after trars_col.
CREATE TABLE TRANRESOLUR (
  trars_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  trars_clve_gmrs SMALLINT,
  trars_clve INTEGER,
  trars_frec TEXT(255) COLLATE ZQV_NOCASE,
  trars_dias_frec TEXT(255) COLLATE ZQV_NOCASE,
  trars_otro_frec TEXT(255) COLLATE ZQV_NOCASE,
  trars_cant DOUBLE,
  trars_unid TEXT(255) COLLATE ZQV_NOCASE,
  trars_nom TEXT(255) COLLATE ZQV_NOCASE,
  trars_naut TEXT(255) COLLATE ZQV_NOCASE,
  trars_calle TEXT(255) COLLATE ZQV_NOCASE,
  trars_numext TEXT(255) COLLATE ZQV_NOCASE,
  trars_numint TEXT(255) COLLATE ZQV_NOCASE,
  trars_col TEXT(255) COLLATE ZQV_NOCASE,
  trars_pais TEXT(255) COLLATE ZQV_NOCASE,
  trars_enfe TEXT(255) COLLATE ZQV_NOCASE,
  trars_dlmn TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (trars_clve_sis, trars_clve_gmrs, trars_clve)
);

-- desrs_unid is the unit's abbreviation ("kg", "ton"), unlike the transport table. The backup lists desrs_pais after desrs_dlmn. The table keeps it after desrs_col.
CREATE TABLE DESTRESOLUR (
  desrs_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  desrs_clve_gmrs SMALLINT,
  desrs_clve_trars SMALLINT,
  desrs_tipoDestino TEXT(255) COLLATE ZQV_NOCASE,
  desrs_momadf TEXT(255) COLLATE ZQV_NOCASE,
  desrs_otr_momadf TEXT(255) COLLATE ZQV_NOCASE,
  desrs_nom TEXT(255) COLLATE ZQV_NOCASE,
  desrs_naut TEXT(255) COLLATE ZQV_NOCASE,
  desrs_calle TEXT(255) COLLATE ZQV_NOCASE,
  desrs_numext TEXT(255) COLLATE ZQV_NOCASE,
  desrs_numint TEXT(255) COLLATE ZQV_NOCASE,
  desrs_col TEXT(255) COLLATE ZQV_NOCASE,
  desrs_pais TEXT(255) COLLATE ZQV_NOCASE,
  desrs_enfe TEXT(255) COLLATE ZQV_NOCASE,
  desrs_dlmn TEXT(255) COLLATE ZQV_NOCASE,
  desrs_cant DOUBLE,
  desrs_unid TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (desrs_clve_sis, desrs_clve_gmrs, desrs_clve_trars)
);

CREATE TABLE RERESO (
  rere_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  rere_clve INTEGER,
  rere_tire TEXT(255) COLLATE ZQV_NOCASE,
  rere_clas TEXT(255) COLLATE ZQV_NOCASE,
  rere_otra_clas TEXT(255) COLLATE ZQV_NOCASE,
  rere_resi TEXT(255) COLLATE ZQV_NOCASE,
  rere_otro_resi TEXT(255) COLLATE ZQV_NOCASE,
  rere_auto TEXT(255) COLLATE ZQV_NOCASE,
  rere_cant DOUBLE,
  rere_unid TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (rere_clve_sis, rere_clve)
);

-- espr_nomb may be Null: the origin grid stores an origin whose name was left empty.
CREATE TABLE ESPRORE (
  espr_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  espr_clve_rere INTEGER,
  espr_clve INTEGER,
  espr_nomb TEXT(60) COLLATE ZQV_NOCASE,
  espr_dire TEXT(90) COLLATE ZQV_NOCASE,
  espr_cant DOUBLE,
  espr_unid TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (espr_clve_sis, espr_clve_rere, espr_clve)
);

------------------------------------------------------------------------------------------------------
-- Table 4.1.2 (state edition): solid and special-handling waste managed for others, by modality, with
-- the transports and final destinations of each waste. Table 6.1, noise and vibration sources.
------------------------------------------------------------------------------------------------------

CREATE TABLE EMPMANRESOLUR (
  emprs_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  emprs_moma TEXT(255) COLLATE ZQV_NOCASE,
  emprs_naut TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (emprs_clve_sis, emprs_moma)
);

CREATE TABLE MANRESOLUR (
  manrs_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  manrs_moma TEXT(255) COLLATE ZQV_NOCASE,
  manrs_clve INTEGER,
  manrs_nom TEXT(255) COLLATE ZQV_NOCASE,
  manrs_calle TEXT(255) COLLATE ZQV_NOCASE,
  manrs_numext TEXT(255) COLLATE ZQV_NOCASE,
  manrs_numint TEXT(255) COLLATE ZQV_NOCASE,
  manrs_col TEXT(255) COLLATE ZQV_NOCASE,
  manrs_pais TEXT(255) COLLATE ZQV_NOCASE,
  manrs_enfe TEXT(255) COLLATE ZQV_NOCASE,
  manrs_dlmn TEXT(255) COLLATE ZQV_NOCASE,
  manrs_tire TEXT(255) COLLATE ZQV_NOCASE,
  manrs_resi TEXT(255) COLLATE ZQV_NOCASE,
  manrs_otro_resi TEXT(255) COLLATE ZQV_NOCASE,
  manrs_cant DOUBLE,
  manrs_unid TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (manrs_clve_sis, manrs_moma, manrs_clve)
);

CREATE TABLE MANTDRESOLUR (
  mtrars_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  mtrars_clve_manrs SMALLINT,
  mtrars_clve SMALLINT,
  mtrars_moma TEXT(255) COLLATE ZQV_NOCASE,
  mtrars_nom TEXT(255) COLLATE ZQV_NOCASE,
  mtrars_naut TEXT(255) COLLATE ZQV_NOCASE,
  mtrars_calle TEXT(255) COLLATE ZQV_NOCASE,
  mtrars_numext TEXT(255) COLLATE ZQV_NOCASE,
  mtrars_numint TEXT(255) COLLATE ZQV_NOCASE,
  mtrars_col TEXT(255) COLLATE ZQV_NOCASE,
  mtrars_enfe TEXT(255) COLLATE ZQV_NOCASE,
  mtrars_dlmn TEXT(255) COLLATE ZQV_NOCASE,
  mtrars_pais TEXT(255) COLLATE ZQV_NOCASE,
  mtrars_frec TEXT(255) COLLATE ZQV_NOCASE,
  mtrars_dias_frec TEXT(255) COLLATE ZQV_NOCASE,
  mtrars_otro_frec TEXT(255) COLLATE ZQV_NOCASE,
  mtrars_cant DOUBLE,
  mtrars_unid TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (mtrars_clve_sis, mtrars_moma, mtrars_clve_manrs, mtrars_clve)
);

-- mtrars_frec and mtrars_dias_frec: the backup file's column list for this table names them, so the
-- table carries them (no form fills them) and backups keep the destinations' rows.
CREATE TABLE MANDESTRESOLUR (
  mdesrs_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  mdesrs_moma TEXT(255) COLLATE ZQV_NOCASE,
  mdesrs_clve_manrs SMALLINT,
  mdesrs_clve_mtrars SMALLINT,
  mdesrs_clve SMALLINT,
  mdesrs_momadf TEXT(255) COLLATE ZQV_NOCASE,
  mdesrs_otr_momadf TEXT(255) COLLATE ZQV_NOCASE,
  mdesrs_nom TEXT(255) COLLATE ZQV_NOCASE,
  mdesrs_naut TEXT(255) COLLATE ZQV_NOCASE,
  mdesrs_calle TEXT(255) COLLATE ZQV_NOCASE,
  mdesrs_numext TEXT(255) COLLATE ZQV_NOCASE,
  mdesrs_numint TEXT(255) COLLATE ZQV_NOCASE,
  mdesrs_col TEXT(255) COLLATE ZQV_NOCASE,
  mdesrs_pais TEXT(255) COLLATE ZQV_NOCASE,
  mdesrs_enfe TEXT(255) COLLATE ZQV_NOCASE,
  mdesrs_dlmn TEXT(255) COLLATE ZQV_NOCASE,
  mtrars_frec TEXT(255) COLLATE ZQV_NOCASE,
  mtrars_dias_frec TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (mdesrs_clve_sis, mdesrs_moma, mdesrs_clve_manrs, mdesrs_clve_mtrars, mdesrs_clve)
);

-- Limits and levels are free texts: the form does no numeric check on them.
CREATE TABLE GENEMRUVIBR (
  gnrv_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  gnrv_clve INTEGER,
  gnrv_nomb TEXT(255) COLLATE ZQV_NOCASE,
  gnrv_ruvi TEXT(255) COLLATE ZQV_NOCASE,
  gnrv_tipo TEXT(255) COLLATE ZQV_NOCASE,
  gnrv_hora TEXT(255) COLLATE ZQV_NOCASE,
  gnrv_cont TEXT(255) COLLATE ZQV_NOCASE,
  gnrv_otro_cont TEXT(255) COLLATE ZQV_NOCASE,
  gnrv_zona TEXT(255) COLLATE ZQV_NOCASE,
  gnrv_otra_zona TEXT(255) COLLATE ZQV_NOCASE,
  gnrv_limp_sono TEXT(255) COLLATE ZQV_NOCASE,
  gnrv_limp_vibr TEXT(255) COLLATE ZQV_NOCASE,
  gnrv_nide_sono TEXT(255) COLLATE ZQV_NOCASE,
  gnrv_nide_vibr TEXT(255) COLLATE ZQV_NOCASE,
  gnrv_ruid_hora TEXT(255) COLLATE ZQV_NOCASE,
  gnrv_ruid_medi TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (gnrv_clve_sis, gnrv_clve)
);

------------------------------------------------------------------------------------------------------
-- Table 4.3 in its company-tree layout: companies served, the wastes managed for each and their
-- collectors and transporters. The schema upgrade creates these three tables with the same layout
-- when a database lacks them, every column of a primary index required (NOT NULL).
------------------------------------------------------------------------------------------------------

-- emar_nra holds the client's RUPA or NRA (or its name). It follows the system key so that the
-- database wipe, which acts on the first key column it finds, keys on emar_clve_sis.
CREATE TABLE EMARESPE (
  emar_clve_sis TEXT(10) COLLATE ZQV_NOCASE NOT NULL,
  emar_clve_emp INTEGER NOT NULL,
  emar_nra TEXT(30) COLLATE ZQV_NOCASE,
  CONSTRAINT emar PRIMARY KEY (emar_clve_sis, emar_clve_emp)
);

CREATE TABLE MANREPE (
  marp_clve_sis TEXT(10) COLLATE ZQV_NOCASE NOT NULL,
  marp_clve_emp INTEGER NOT NULL,
  marp_clve INTEGER NOT NULL,
  marp_nom TEXT(15) COLLATE ZQV_NOCASE,
  marp_clve_res TEXT(3) COLLATE ZQV_NOCASE,
  marp_c TEXT(1) COLLATE ZQV_NOCASE,
  marp_r TEXT(1) COLLATE ZQV_NOCASE,
  marp_e TEXT(1) COLLATE ZQV_NOCASE,
  marp_t TEXT(1) COLLATE ZQV_NOCASE,
  marp_i TEXT(1) COLLATE ZQV_NOCASE,
  marp_b TEXT(1) COLLATE ZQV_NOCASE,
  marp_tipo TEXT(3) COLLATE ZQV_NOCASE,
  marp_moda TEXT(150) COLLATE ZQV_NOCASE,
  marp_cant DOUBLE,
  marp_unid TEXT(4) COLLATE ZQV_NOCASE,
  marp_otro_res TEXT(60) COLLATE ZQV_NOCASE,
  CONSTRAINT marp PRIMARY KEY (marp_clve_sis, marp_clve_emp, marp_clve)
);

CREATE TABLE TRAEMAREP (
  tram_clve_sis TEXT(10) COLLATE ZQV_NOCASE NOT NULL,
  tram_clve_emp INTEGER NOT NULL,
  tram_clve_marp INTEGER NOT NULL,
  tram_clve_tran INTEGER NOT NULL,
  tram_cant DOUBLE,
  tram_unid TEXT(4) COLLATE ZQV_NOCASE,
  tram_nom_tra TEXT(40) COLLATE ZQV_NOCASE,
  tram_num_tra TEXT(30) COLLATE ZQV_NOCASE,
  tram_nom_emp TEXT(40) COLLATE ZQV_NOCASE,
  tram_num_emp TEXT(30) COLLATE ZQV_NOCASE,
  CONSTRAINT tram PRIMARY KEY (tram_clve_sis, tram_clve_emp, tram_clve_marp, tram_clve_tran)
);

------------------------------------------------------------------------------------------------------
-- Table 4.3 by modality and table 4.5, contaminated soil treated.
------------------------------------------------------------------------------------------------------

CREATE TABLE EMPMANRP (
  empr_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  empr_moma TEXT(255) COLLATE ZQV_NOCASE,
  empr_naut TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (empr_clve_sis, empr_moma)
);

-- manr_nra is the served generator's NRA, not the report's. It follows the system key so that the
-- database wipe keys on manr_clve_sis. The backup writes manr_moda before manr_naut_tran and
-- manr_otro_res last. The table keeps the capture form's order.
CREATE TABLE MANRP (
  manr_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  manr_empr_moma TEXT(255) COLLATE ZQV_NOCASE,
  manr_clve INTEGER,
  manr_nrg TEXT(255) COLLATE ZQV_NOCASE,
  manr_nra TEXT(255) COLLATE ZQV_NOCASE,
  manr_rupa TEXT(255) COLLATE ZQV_NOCASE,
  manr_id_rp TEXT(255) COLLATE ZQV_NOCASE,
  manr_otro_res TEXT(255) COLLATE ZQV_NOCASE,
  manr_c TEXT(255) COLLATE ZQV_NOCASE,
  manr_r TEXT(255) COLLATE ZQV_NOCASE,
  manr_e TEXT(255) COLLATE ZQV_NOCASE,
  manr_t TEXT(255) COLLATE ZQV_NOCASE,
  manr_te TEXT(255) COLLATE ZQV_NOCASE,
  manr_th TEXT(255) COLLATE ZQV_NOCASE,
  manr_tt TEXT(255) COLLATE ZQV_NOCASE,
  manr_i TEXT(255) COLLATE ZQV_NOCASE,
  manr_b TEXT(255) COLLATE ZQV_NOCASE,
  manr_mezc TEXT(255) COLLATE ZQV_NOCASE,
  manr_nom_tran TEXT(255) COLLATE ZQV_NOCASE,
  manr_naut_tran TEXT(255) COLLATE ZQV_NOCASE,
  manr_moda TEXT(255) COLLATE ZQV_NOCASE,
  manr_cant DOUBLE,
  manr_unid TEXT(255) COLLATE ZQV_NOCASE,
  manr_nom_defi TEXT(255) COLLATE ZQV_NOCASE,
  manr_naut_defi TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (manr_clve_sis, manr_empr_moma, manr_clve)
);

-- trat_nra is the generator's NRA, not the report's. It follows the system key so that the database
-- wipe keys on trat_clve_sis.
CREATE TABLE TRATSUELO (
  trat_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  trat_clve SMALLINT,
  trat_nrg TEXT(255) COLLATE ZQV_NOCASE,
  trat_nra TEXT(255) COLLATE ZQV_NOCASE,
  trat_rupa TEXT(255) COLLATE ZQV_NOCASE,
  trat_otro TEXT(255) COLLATE ZQV_NOCASE,
  trat_edo TEXT(255) COLLATE ZQV_NOCASE,
  trat_mun TEXT(255) COLLATE ZQV_NOCASE,
  trat_motr TEXT(255) COLLATE ZQV_NOCASE,
  trat_clve_sue TEXT(255) COLLATE ZQV_NOCASE,
  trat_otros TEXT(255) COLLATE ZQV_NOCASE,
  trat_b TEXT(255) COLLATE ZQV_NOCASE,
  trat_q TEXT(255) COLLATE ZQV_NOCASE,
  trat_qb TEXT(255) COLLATE ZQV_NOCASE,
  trat_fqb TEXT(255) COLLATE ZQV_NOCASE,
  trat_f TEXT(255) COLLATE ZQV_NOCASE,
  trat_fb TEXT(255) COLLATE ZQV_NOCASE,
  trat_t TEXT(255) COLLATE ZQV_NOCASE,
  trat_o TEXT(255) COLLATE ZQV_NOCASE,
  trat_tcant DOUBLE,
  trat_tunid TEXT(255) COLLATE ZQV_NOCASE,
  trat_tnom TEXT(255) COLLATE ZQV_NOCASE,
  trat_tnum TEXT(255) COLLATE ZQV_NOCASE,
  trat_dnom TEXT(255) COLLATE ZQV_NOCASE,
  trat_dnum TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (trat_clve_sis, trat_clve)
);

------------------------------------------------------------------------------------------------------
-- Record forms of solid waste (state edition): wastes generated and their transfers. The program's
-- start-up opens GEMATRARUM to check that the database is usable.
------------------------------------------------------------------------------------------------------

-- gema_cant is a double: the generated-waste form converts the column only when it finds another type.
CREATE TABLE GEMATRARUM (
  gema_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  gema_clve INTEGER,
  gema_area TEXT(255) COLLATE ZQV_NOCASE,
  gema_otra_area TEXT(255) COLLATE ZQV_NOCASE,
  gema_tire TEXT(255) COLLATE ZQV_NOCASE,
  gema_clas TEXT(255) COLLATE ZQV_NOCASE,
  gema_otra_clas TEXT(255) COLLATE ZQV_NOCASE,
  gema_resi TEXT(255) COLLATE ZQV_NOCASE,
  gema_otro_resi TEXT(255) COLLATE ZQV_NOCASE,
  gema_cant DOUBLE,
  gema_unid TEXT(255) COLLATE ZQV_NOCASE,
  gema_alma TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (gema_clve_sis, gema_clve)
);

-- trar_clve_gema refers to gema_clve, a 32-bit number, so both transfer numbers are INTEGER.
CREATE TABLE TRARESISOL (
  trar_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  trar_clve_gema INTEGER,
  trar_clve INTEGER,
  trar_frec TEXT(255) COLLATE ZQV_NOCASE,
  trar_otra_frec TEXT(255) COLLATE ZQV_NOCASE,
  trar_dias_frec TEXT(255) COLLATE ZQV_NOCASE,
  trar_cant DOUBLE,
  trar_unid TEXT(255) COLLATE ZQV_NOCASE,
  trar_mane TEXT(255) COLLATE ZQV_NOCASE,
  trar_otra_mane TEXT(255) COLLATE ZQV_NOCASE,
  trar_nomb TEXT(255) COLLATE ZQV_NOCASE,
  trar_ubic TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (trar_clve_sis, trar_clve_gema, trar_clve)
);
