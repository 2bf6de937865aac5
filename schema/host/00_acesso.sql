-- The host module user may create the program's own tables (and their generators) on first use.
GRANT CREATE TABLE TO USER QRCTORV8;
GRANT CREATE SEQUENCE TO USER QRCTORV8;
