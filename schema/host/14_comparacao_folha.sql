-- The payroll type of a liquidation (AN, AC, AD, IN, IC, ID, PN, PC, PD; null for an ordinary
-- liquidation), written by the host when the payroll system's liquidations are integrated.
ALTER TABLE DESLIQ ADD RERED_TIPOFOLHA VARCHAR(2);

CREATE OR ALTER VIEW VIEWLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, RERED_TIPOFOLHA) AS
  SELECT L.PKEMP, L.NUMSUB, L.NUMSUBA, L.DATAE, L.VADEM, L.RERED_TIPOFOLHA FROM DESLIQ L;
