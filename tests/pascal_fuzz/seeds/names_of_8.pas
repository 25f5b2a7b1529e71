var abcdefgh, abcdefg, abcdef: integer;
begin abcdefgh := abcdefg + abcdef end.
