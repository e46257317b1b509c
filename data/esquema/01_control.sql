-- Control tables of every report and the two staging tables.
-- Report tables find their key column by name: the part of a column name after its first
-- underscore is clve_sis/clavedelsistema (system key) or nra/pgral (NRA). In these tables the
-- system-key column always comes before any NRA column.
-- Text sizes not fixed by the program are TEXT(255); system keys are 10 characters, NRAs 13,
-- years 4.

-- Report header: one row per report; ctcd_clve_sis is the primary side of the cascading
-- relations to CONTROLWSERV and MOVSCLASIFICA, so it must be unique.
-- The first 23 columns are the ones the federal backup lists, in its order; ctcd_lf_esta and
-- ctcd_lf_ruid follow, written only by the state backup (all columns).
-- ctcd_nemp, ctcd_nobr, ctcd_lvh, ctcd_sh, ctcd_dh and ctcd_sema are written as the boxes'
-- text, so they are text; ctcd_flle and ctcd_farz hold dates as typed text.
-- ctcd_nume_aut and ctcd_lf_ruid are only carried by backup and restore: text.
CREATE TABLE CTTRACED (
  ctcd_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  ctcd_nra TEXT(13) COLLATE ZQV_NOCASE,
  ctcd_bita TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_flle TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_farz TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_nume_aut TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_noma TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_anra TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_lau TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_lf TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_tec TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_tec_tipo TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_cons TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_legal TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_lega_curp TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_nemp TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_nobr TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_lvh TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_sh TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_dh TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_sema TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_anio TEXT(4) COLLATE ZQV_NOCASE,
  ctcd_volu_tota DOUBLE,
  ctcd_lf_esta TEXT(255) COLLATE ZQV_NOCASE,
  ctcd_lf_ruid TEXT(255) COLLATE ZQV_NOCASE,
  UNIQUE (ctcd_clve_sis)
);
CREATE INDEX CTTRACED_nra_anio ON CTTRACED (ctcd_nra, ctcd_anio);

-- Classification answers. No key: a report whose row has an empty clas_cuest_clave gets a
-- further row when the questionnaire is saved again.
-- Column names and order are those the questionnaire writes (the Section III answer of class
-- MPGRP is mcla_MPG_Dar_SeccArep); mcla_tienedar_rp_seccarep, the Section IV answer of class
-- DAR, is only read, and comes last.
CREATE TABLE MOVSCLASIFICA (
  mcla_clas_clave INTEGER,
  ctcd_Clve_Sis TEXT(10) COLLATE ZQV_NOCASE,
  csec_cve_sector INTEGER,
  mcla_NRA TEXT(13) COLLATE ZQV_NOCASE,
  mcla_sector_seccarep TEXT(255) COLLATE ZQV_NOCASE,
  clas_cuest_clave TEXT(255) COLLATE ZQV_NOCASE,
  mcla_dentro_ar TEXT(255) COLLATE ZQV_NOCASE,
  mcla_dentro_ar_seccarep TEXT(255) COLLATE ZQV_NOCASE,
  mcla_Dentro_RmeRsu TEXT(255) COLLATE ZQV_NOCASE,
  mcla_Dentro_RmeRsu_SeccArep TEXT(255) COLLATE ZQV_NOCASE,
  mcla_Dentro_Rp10T TEXT(255) COLLATE ZQV_NOCASE,
  mcla_Dentro_Rp10T_SeccArep TEXT(255) COLLATE ZQV_NOCASE,
  mcla_rmeomsu TEXT(255) COLLATE ZQV_NOCASE,
  mcla_rmeomsu_Ar TEXT(255) COLLATE ZQV_NOCASE,
  mcla_rmeomsu_Ar_SeccArep TEXT(255) COLLATE ZQV_NOCASE,
  mcla_rmeomsu_Rp10T TEXT(255) COLLATE ZQV_NOCASE,
  mcla_rmeomsu_Rp10T_SeccArep TEXT(255) COLLATE ZQV_NOCASE,
  mcla_MPG_Rp TEXT(255) COLLATE ZQV_NOCASE,
  mcla_MPG_Dar TEXT(255) COLLATE ZQV_NOCASE,
  mcla_MPG_Dar_SeccArep TEXT(255) COLLATE ZQV_NOCASE,
  mcla_MPG_RmeRsu TEXT(255) COLLATE ZQV_NOCASE,
  mcla_MPG_RmeRsu_SeccArep TEXT(255) COLLATE ZQV_NOCASE,
  mcla_noindica TEXT(255) COLLATE ZQV_NOCASE,
  mcla_noindica_rp TEXT(255) COLLATE ZQV_NOCASE,
  mcla_noindica_seccarep TEXT(255) COLLATE ZQV_NOCASE,
  mcla_noindica_nota TEXT(255) COLLATE ZQV_NOCASE,
  mcla_Aterceros_RmeRsu TEXT(255) COLLATE ZQV_NOCASE,
  mcla_ReportaS5_seccarep TEXT(255) COLLATE ZQV_NOCASE,
  mcla_ReportaS6_SeccArep TEXT(255) COLLATE ZQV_NOCASE,
  mcla_datosgral_seccarep TEXT(255) COLLATE ZQV_NOCASE,
  mcla_tienedar_rp_seccarep TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX MOVSCLASIFICA_clve_sis ON MOVSCLASIFICA (ctcd_Clve_Sis);

-- Questionnaire result per report; flags hold "1" or "0", cue_juris "FED".
CREATE TABLE CUEZQV (
  cue_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  cue_clve_grp TEXT(255) COLLATE ZQV_NOCASE,
  cue_secreg TEXT(255) COLLATE ZQV_NOCASE,
  cue_sec12 TEXT(255) COLLATE ZQV_NOCASE,
  cue_sec3 TEXT(255) COLLATE ZQV_NOCASE,
  cue_sec4142 TEXT(255) COLLATE ZQV_NOCASE,
  cue_sec43 TEXT(255) COLLATE ZQV_NOCASE,
  cue_sec4 TEXT(255) COLLATE ZQV_NOCASE,
  cue_sec5 TEXT(255) COLLATE ZQV_NOCASE,
  cue_juris TEXT(255) COLLATE ZQV_NOCASE
);

-- Outcome of each verification criterion per report. A second save of the questionnaire
-- inserts the criteria rows again; the key refuses the repeated rows.
-- ctre_msj holds the rule's message with the failing items filled in, which can be long.
CREATE TABLE CRITREPORT (
  ctre_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  crte_id_crit INTEGER,
  ctre_ok TEXT(255) COLLATE ZQV_NOCASE,
  ctre_msj LONGTEXT COLLATE ZQV_NOCASE,
  PRIMARY KEY (ctre_clve_sis, crte_id_crit)
);

-- Receipt data per establishment, not tied to a report year: one row per NRA.
CREATE TABLE BITACORA (
  bita_nra TEXT(13) COLLATE ZQV_NOCASE,
  bita_gestor TEXT(255) COLLATE ZQV_NOCASE,
  PRIMARY KEY (bita_nra)
);

-- Web-service verification mark of a report; ctcd_clve_sis is the foreign side of the
-- cascading relation from CTTRACED.
CREATE TABLE CONTROLWSERV (
  ctcd_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  ctrw_nra TEXT(13) COLLATE ZQV_NOCASE,
  ctrw_anio TEXT(4) COLLATE ZQV_NOCASE,
  ctrw_verificado TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX CONTROLWSERV_clve_sis ON CONTROLWSERV (ctcd_clve_sis);

-- Staging of generation-year rows while a text backup is replayed: the ANIOGEN row with
-- agen_temp_ for agen_, plus a row number that orders the duplicates.
-- The waste and transfer numbers and the year are whole numbers, the quantity a double.
CREATE TABLE ANIOGEN_TEMPORAL (
  agen_temp_clve INTEGER PRIMARY KEY AUTOINCREMENT,
  agen_temp_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  agen_temp_clve_gmrp INTEGER,
  agen_temp_clve_trrp INTEGER,
  agen_temp_anio INTEGER,
  agen_temp_cant DOUBLE,
  agen_temp_unid TEXT(255) COLLATE ZQV_NOCASE
);

-- Staging copy of the review grid of the table 4.3 workbook import, kept per report until
-- the next final save. Every cell is stored as text (quantity and unit unconverted); no key,
-- rows of one report are ordered by manr_temp_id.
CREATE TABLE MANRP_TEMPORAL (
  manr_temp_clve_sis TEXT(10) COLLATE ZQV_NOCASE,
  manr_temp_id INTEGER,
  manr_temp_moma TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_naut TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_nrg TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_nra TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_rupa TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_id_rp TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_c TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_r TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_e TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_t TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_te TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_th TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_tt TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_i TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_b TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_mezc TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_nom_tran TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_naut_tran TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_moda TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_cant TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_unid TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_nom_defi TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_naut_defi TEXT(255) COLLATE ZQV_NOCASE,
  manr_temp_rech TEXT(255) COLLATE ZQV_NOCASE
);
CREATE INDEX MANRP_TEMPORAL_clve_sis ON MANRP_TEMPORAL (manr_temp_clve_sis, manr_temp_id);
