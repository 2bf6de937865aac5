-- What the court-code windows write besides the codes the client tables already grant: a managing
-- unit's creating law and the court's organ and budget unit of each bank account.

GRANT UPDATE (LEI_NUMERO, DT_LEI) ON TABUNIDADE TO USER QRCTORV8;
GRANT UPDATE (ORGAOCC, UNIDADECC) ON DESCON TO USER QRCTORV8;
